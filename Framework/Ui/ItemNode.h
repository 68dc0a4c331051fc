#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/TriState.h"

namespace Quorin {

// Two prepared looks of one thing (unlocked and locked, claimable and claimed), one shown.
class ItemNode : public engine::Component {
public:
    engine::Handle<engine::SceneObject> itemPositive;
    engine::Handle<engine::SceneObject> itemNegative;

    // itemPositive shown exactly when true, itemNegative exactly when false.
    void setPositive(bool isPositive);
    // Whether itemPositive itself is switched on.
    bool isPositive() const;
    void toggle() { setPositive(!isPositive()); }
    void setInactive();

    // Content set-up: its own object and the next sibling (when there is one).
    void resetReferences();
};

// An ItemNode whose two looks each carry a label somewhere below them.
class ItemNodeText : public ItemNode {
public:
    // Into the first label on the shown objects at and below the look; a hidden look has none,
    // so its label keeps its text.
    ItemNodeText& setTextPositive(const std::string& text);
    ItemNodeText& setTextNegative(const std::string& text);
};

// Three looks, one per TriState value.
class ItemNode3 : public engine::Component {
public:
    engine::Handle<engine::SceneObject> item1;
    engine::Handle<engine::SceneObject> item2;
    engine::Handle<engine::SceneObject> item3;

    void setState(TriState state);
    void setInactive();

    // Content set-up: its own object and the two siblings after it (each when present).
    void resetReferences();
};

}  // namespace Quorin

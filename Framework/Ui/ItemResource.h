#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemText.h"

namespace Quorin {

// The cell that shows one reward line: an icon with its amount, which pops up a description
// bubble when tapped (the cell's button calls onClick). Screens derive their cells from it (hero
// cards, relics) and fill the bubble's text; they call the base setData first.
class ItemResource : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.3f;

    engine::Handle<engine::Text> textAmount;  // may be none
    bool willShowDescription = true;
    engine::Handle<ItemText> groupDescription;  // the bubble; may be none
    // Moves the bubble two thirds of the way from the cell toward the canvas's middle as it opens.
    bool alwaysAlignCenter = true;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    PackageItem packageItem;

    // Keeps the item and hides the bubble.
    virtual void setData(const PackageItem& item);
    // Opens the bubble: from zero scale to 1 over kPopSeconds (out-back), its layout rebuilt when
    // the pop ends. A tap while it pops restarts it; the pop ends with the cell's object.
    virtual void onClick();

    void setAmount(int amount);
    // What a reward line grants: its amount, or "min-max" when the amount is drawn from a range.
    void setAmount(const PackageItem& line);
    void hideTextAmount();
    // Whether the cell takes taps (its canvas group blocks touches); without a group it does.
    bool interactable() const;
    void setInteractable(bool interactable);
};

}  // namespace Quorin

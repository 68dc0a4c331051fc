#pragma once

#include "Engine/Component.h"
#include "Engine/Vector.h"

namespace Quorin {

// Holds its object at a point of its parent's rectangle: `anchor` (0, 0) is the parent's
// lower-left corner, (1, 1) its upper-right, (0.5, 1) the middle of its top edge; `offset` is added
// in the parent's units. A root canvas takes the screen's size, so a band anchored to its top edge
// stays at the top of a resized window. Applied when enabled and in every late frame in which the
// parent's size has changed.
class UiEdgeAnchor : public engine::Component {
public:
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 offset{0, 0};

    void apply();

protected:
    void onEnable() override { apply(); }
    void onLateFrame() override { apply(); }
};

}  // namespace Quorin

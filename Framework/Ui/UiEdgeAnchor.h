#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Holds a UI object against its parent's top or bottom edge, or across the parent's height
// between two insets, as the parent's size changes (a taller or resized screen). Rectangles are
// anchored at the parent's centre, so without it a layout made for the design height would leave
// bands at the ends of a taller screen. Applied when enabled and in every late frame; the x
// position and width are left alone.
class UiEdgeAnchor : public engine::Component {
public:
    enum class Edge { Top, Bottom, Fill };
    Edge edge = Edge::Fill;
    float inset = 0;        // from the edge; Fill: from the top
    float insetBottom = 0;  // Fill only

    UiEdgeAnchor() = default;
    UiEdgeAnchor(Edge edge, float inset, float insetBottom = 0) : edge(edge), inset(inset), insetBottom(insetBottom) {}

    void apply();

protected:
    void onEnable() override { apply(); }
    void onLateFrame() override { apply(); }
};

}  // namespace Quorin

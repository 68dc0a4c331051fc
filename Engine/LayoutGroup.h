#pragma once

#include "Engine/Component.h"
#include "Engine/Vector.h"

namespace engine {

class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the children of its object. Only children active by their own flag take part, in
// sibling order; each is placed by its rectangle size (its scale and rotation are not counted) and
// its pivot, by setting its local position: the group's local origin is its pivot. Everything
// starts from the group's top-left corner inside the padding. layout() runs in every late frame
// and may be called at once after a change.
class LayoutGroup : public Component {
public:
    Padding padding;

    virtual void layout() = 0;
    // The rectangle size the group needs to hold its children as laid out.
    virtual Vector2 preferredSize() const = 0;

protected:
    void onLateFrame() override { layout(); }

    // The group's top-left corner in its local space.
    Vector2 topLeft() const;
    // Sets `child`'s local position so that its rectangle's top-left corner is at `corner`.
    static void placeTopLeft(SceneObject& child, Vector2 corner);
};

// Left to right, `spacing` apart; every child's top edge on the padding's top line.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    void layout() override;
    Vector2 preferredSize() const override;
};

// Top to bottom, `spacing` apart; every child's left edge on the padding's left line.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    void layout() override;
    Vector2 preferredSize() const override;
};

// Rows of cells of `cellSize`, filled left to right, top to bottom; each child takes the cell's
// size. The column count is what fits across the group inside the padding, at least 1.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};

    int columns() const;
    void layout() override;
    Vector2 preferredSize() const override;
};

}  // namespace engine

#pragma once

#include "Engine/Component.h"
#include "Engine/Vector.h"

namespace engine {

// A drawing surface for the UI objects below it. Canvases stack by sortOrder (higher on top; among
// equal orders the later in scene order, scene roots before persistent roots, depth first, is on
// top). A canvas inside another canvas is its own surface: the objects below it belong to it, not
// to the outer one, and it stacks by its own sortOrder.
//
// A root canvas (no canvas above it) is the screen. Screen space is root-canvas space: the origin
// at the screen's centre, x right, y up, one unit per screen pixel. UI objects' world positions are
// in this space, so a root canvas belongs at the origin with unit scale.
class Canvas : public Component {
public:
    int sortOrder = 0;

    bool isRoot() const;
    // The canvas's extent: its object's rectangle size; for a root canvas the screen's size.
    Vector2 size() const;
    // After the screen's size changed: every enabled root canvas takes the new size.
    static void fitRootsToScreen();

protected:
    // A root canvas gives its object the screen's size so that stretched children fill the screen.
    void onEnable() override;
};

}  // namespace engine

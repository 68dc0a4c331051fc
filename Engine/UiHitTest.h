#pragma once

#include <vector>

#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

class Canvas;
class SceneObject;

// The world rectangle of a UI object in screen space (see Canvas): its rectangle size scaled by
// the lossy scale, placed so that the pivot sits at the world position. Rotation is not applied;
// a negative scale mirrors the rectangle about the pivot.
Rect uiWorldRect(const SceneObject& o);

// Finding what a screen point touches. Canvases are searched from the top of the stack down;
// within a canvas, later siblings and children draw over earlier ones and over their parent, so
// the objects are searched in the reverse of depth-first order. A touch target is an object active
// in the hierarchy with an enabled image or text whose raycastTarget is set, whose world rectangle
// contains the point (edges included), whose canvas groups let touches through and which no mask
// or scroll view above it clips away at that point.
class UiHitTest {
public:
    // The topmost touch target under the point; none when the point touches nothing.
    static SceneObject* topmostTarget(Vector2 screenPoint);
    // The enabled canvases on active objects, bottom of the stack first.
    static std::vector<Canvas*> canvasesInDrawOrder();
    static bool isTouchTarget(const SceneObject& o, Vector2 screenPoint);
    // An enabled mask or scroll view on `o` clips what lies below it to its rectangle.
    static bool clips(const SceneObject& o);
    static bool clippedAway(const SceneObject& o, Vector2 screenPoint);
};

}  // namespace engine

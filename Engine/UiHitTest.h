#pragma once

#include <vector>

#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

class Canvas;
class SceneObject;

// The world rectangle of a UI object in screen space (see Canvas): its rectangle size scaled by
// the lossy scale, placed so that the pivot sits at the world position, before its turn; a
// negative scale mirrors the rectangle about the pivot.
Rect uiWorldRect(const SceneObject& o);
// The object's world turn about z in degrees (its parents' included), counter-clockwise; under a
// hundredth of a degree reads 0, so upright rectangles keep to whole pixels. The rectangle turns
// about its pivot.
float uiWorldAngle(const SceneObject& o);
// Whether the point lies in the turned world rectangle (edges included).
bool uiWorldContains(const SceneObject& o, Vector2 screenPoint);
// The upright box around the turned rectangle: what a turned mask clips to.
Rect uiWorldBounds(const SceneObject& o);
// `v` turned counter-clockwise by `degrees` (y up).
Vector2 turned(Vector2 v, float degrees);

// Finding what a screen point touches. Canvases are searched from the top of the stack down;
// within a canvas, later siblings and children draw over earlier ones and over their parent, so
// the objects are searched in the reverse of depth-first order. A touch target is an object active
// in the hierarchy with an enabled image or text whose raycastTarget is set, whose turned world
// rectangle contains the point (edges included), whose canvas groups let touches through and
// which no mask or scroll view above it clips away at that point.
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

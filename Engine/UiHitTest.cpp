/*
 * Finds the UI object under a screen point. The free functions give an object's rectangle, turn
 * and bounds in world terms; the class gathers the canvases, sorts them by draw order and searches
 * them from the top down. Each candidate is then tested for visuals, containment, canvas groups
 * and clipping by its ancestors.
 */
#include "Engine/UiHitTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Mask.h"
#include "Engine/Runtime.h"
#include "Engine/ScrollView.h"
#include "Engine/SceneObject.h"
#include "Engine/Visual.h"

namespace engine {

Rect uiWorldRect(const SceneObject& o) {
    const Vector2 size = o.rectSize();
    const Vector2 pivot = o.rect().pivot;
    const Vector3 scale = o.lossyScale();
    const Vector3 pos = o.position();
    const float w = size.x * scale.x, h = size.y * scale.y;
    // The pivot is a fraction of the size, and using the signed extents here is what mirrors about
    // it. With size 100, scale -1, pivot 0.25 and position 50, x is 75 and the extent -100; the
    // flip below then gives a rectangle from -25 to 75.
    float x = pos.x - w * pivot.x, y = pos.y - h * pivot.y;
    // A mirrored axis has a negative extent; the rectangle then starts at its other end.
    float width = w, height = h;
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    return {x, y, width, height};
}

float uiWorldAngle(const SceneObject& o) {
    const float a = o.rotation().zAngle();
    // Returning an exact 0 lets the callers compare with == and take the path without
    // trigonometry.
    return std::fabs(a) < 0.01f ? 0.0f : a;
}

Vector2 turned(Vector2 v, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool uiWorldContains(const SceneObject& o, Vector2 p) {
    const float angle = uiWorldAngle(o);
    if (angle == 0) return uiWorldRect(o).contains(p);
    const Vector2 pivot{o.position().x, o.position().y};
    // Turns the point back by the angle instead of turning the rectangle, so the plain upright
    // test serves. This works because the rectangle is placed with its pivot at the object's
    // position.
    return uiWorldRect(o).contains(pivot + turned(p - pivot, -angle));
}

Rect uiWorldBounds(const SceneObject& o) {
    const Rect r = uiWorldRect(o);
    const float angle = uiWorldAngle(o);
    if (angle == 0) return r;
    const Vector2 pivot{o.position().x, o.position().y};
    // Starts inside out, so the first corner sets all four limits. A 100 by 100 square turned by
    // 45 degrees ends up with a box about 141 wide.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        const Vector2 p = pivot + turned(corner - pivot, angle);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

void collectCanvases(SceneObject& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    for (Canvas* c : o.getComponents<Canvas>())
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
            // One entry per object is enough, even if it carries several enabled canvases, since
            // the search starts from the owner.
            break;
        }
    // Parents are added before their children, an order that the stable sort later keeps among
    // equals.
    for (std::size_t i = 0; i < o.childCount(); ++i) collectCanvases(*o.child(i), out);
}

// The topmost target at or below `o` within the canvas that owns `o`; nested canvases are
// searched on their own.
SceneObject* searchCanvas(SceneObject& o, Vector2 p, bool isCanvasRoot) {
    if (!o.activeInHierarchy()) return nullptr;
    // The flag lets the search enter the canvas it starts from while stopping at the ones nested
    // in it.
    if (!isCanvasRoot && o.getComponent<Canvas>()) return nullptr;
    // Last child first, and children before the object itself. The decrement sits in the condition
    // because the index is unsigned and could not go below 0 to end the loop.
    for (std::size_t i = o.childCount(); i-- > 0;)
        if (SceneObject* hit = searchCanvas(*o.child(i), p, false)) return hit;
    return UiHitTest::isTouchTarget(o, p) ? &o : nullptr;
}

}  // namespace

std::vector<Canvas*> UiHitTest::canvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (ObjectRealm realm : {ObjectRealm::Scene, ObjectRealm::Persistent})
        for (auto& root : World::roots(static_cast<int>(realm))) collectCanvases(*root, out);
    // Stability matters for equal sort orders: a nested canvas stays above its parent, and
    // persistent canvases stay above scene ones.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

bool UiHitTest::isTouchTarget(const SceneObject& o, Vector2 p) {
    if (!o.activeInHierarchy()) return false;
    bool target = false;
    for (Visual* v : o.getComponents<Visual>())
        if (v->raycastTarget && v->isActiveAndEnabled()) target = true;
    // The clipping walk over the ancestors comes last, so it is skipped once an earlier test has
    // failed.
    return target && uiWorldContains(o, p) && CanvasGroup::allowsTouches(o) && !clippedAway(o, p);
}

bool UiHitTest::clippedAway(const SceneObject& o, Vector2 p) {
    // Starts at the parent, so a mask does not clip its own object. Every clipping ancestor must
    // contain the point; one miss is enough to reject it.
    for (const SceneObject* a = o.parent(); a; a = a->parent()) {
        if (!clips(*a)) continue;
        // Uses the upright box, so a point in a corner of the box outside a turned mask still
        // passes.
        if (!uiWorldBounds(*a).contains(p)) return true;
    }
    return false;
}

bool UiHitTest::clips(const SceneObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        const Component* c = o.componentAt(i);
        if (c->isActiveAndEnabled() && (dynamic_cast<const Mask*>(c) || dynamic_cast<const ScrollView*>(c))) return true;
    }
    return false;
}

SceneObject* UiHitTest::topmostTarget(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = canvasesInDrawOrder();
    // Walks the bottom-first list backwards, and the first hit wins, so lower canvases are not
    // searched after it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (SceneObject* hit = searchCanvas(*(*it)->owner(), screenPoint, true)) return hit;
    return nullptr;
}

}  // namespace engine

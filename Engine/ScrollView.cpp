/*
 * Scrolls a content object behind a view by moving its world position, one axis at a time.
 * Positions are derived from the two world rectangles on each call rather than stored, so moves
 * made elsewhere are seen too. onLateFrame compares the result with the last one reported and
 * notifies listeners.
 */
#include "Engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/UiHitTest.h"

namespace engine {

namespace {

struct Span {
    float viewStart, contentStart, slack;  // slack: how much larger the content is than the view
};

Span span(const SceneObject& view, const SceneObject& content, int axis) {
    const Rect v = uiWorldRect(view), c = uiWorldRect(content);
    if (axis == 0) return {v.x, c.x, c.width - v.width};
    return {v.y, c.y, c.height - v.height};
}

}  // namespace

Vector2 ScrollView::normalizedPosition() const {
    SceneObject* c = content.get();
    if (!c || !owner()) return {};
    float out[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const Span s = span(*owner(), *c, axis);
        // With the view at 0, content at -50 and a slack of 200, this gives 0.25. Content that
        // fits the view stays at 0.
        if (s.slack > 0) out[axis] = (s.viewStart - s.contentStart) / s.slack;
    }
    return {out[0], out[1]};
}

void ScrollView::moveAxis(int axis, float t) {
    SceneObject* c = content.get();
    if (!c || !owner() || std::isnan(t)) return;
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) return;
    const Span s = span(*owner(), *c, axis);
    if (s.slack <= 0) return;
    // Inverts normalizedPosition: 0.25 with a slack of 200 puts the start 50 below the view's. t
    // is not clamped.
    const float wantedStart = s.viewStart - t * s.slack;
    Vector3 p = c->position();
    (axis == 0 ? p.x : p.y) += wantedStart - s.contentStart;
    c->setPosition(p);
}

void ScrollView::scrollBy(Vector2 delta) {
    SceneObject* c = content.get();
    if (!c || !owner()) return;
    Vector3 p = c->position();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float d = axis == 0 ? delta.x : delta.y;
        const Span s = span(*owner(), *c, axis);
        // Positive slack also keeps the clamp's lower bound below its upper one. With the view at
        // 0 and slack 200, a start of -150 moved by -100 stops at -200.
        if (s.slack <= 0 || std::isnan(d)) continue;
        // The content's start stays between the view's start and slack below it.
        const float start = std::clamp(s.contentStart + d, s.viewStart - s.slack, s.viewStart);
        (axis == 0 ? p.x : p.y) += start - s.contentStart;
    }
    c->setPosition(p);
}

void ScrollView::setNormalizedPosition(Vector2 position) {
    moveAxis(0, position.x);
    moveAxis(1, position.y);
}

void ScrollView::onLateFrame() {
    const Vector2 now = normalizedPosition();
    // The first call reports even if nothing has moved.
    if (reported_ && now == lastReported_) return;
    reported_ = true;
    lastReported_ = now;
    onValueChanged.invoke(now);
}

void ScrollView::setHorizontalNormalizedPosition(float x) { moveAxis(0, x); }

void ScrollView::setVerticalNormalizedPosition(float y) { moveAxis(1, y); }

}  // namespace engine

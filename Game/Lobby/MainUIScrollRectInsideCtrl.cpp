/*
 * Holds a drag back until its first move shows a direction, then passes the begin, the moves and
 * the end to one of two scroll views. The choice is stored as which view is enabled, and
 * bFirstDrag marks that it is still open. The release enables both again for the next gesture.
 */
#include "Game/Lobby/MainUIScrollRectInsideCtrl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/SceneObject.h"
#include "Game/Lobby/ScrollRectBase.h"

namespace Quorin {

namespace {

// Degrees between `v` and straight up; 0 for a vector too short to have a direction.
float angleFromUp(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length < 1e-15f) return 0;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(v.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void MainUIScrollRectInsideCtrl::onCreate() { thisScrollRect = getComponent<ScrollRectBase>(); }

void MainUIScrollRectInsideCtrl::onBeginDrag(const engine::PointerEvent&) {
    if (ScrollRectBase* outer = anotherScrollRect.get()) outer->setEnabled(false);
}

void MainUIScrollRectInsideCtrl::onDrag(const engine::PointerEvent& event) {
    ScrollRectBase* outer = anotherScrollRect.get();
    ScrollRectBase* inner = thisScrollRect.get();
    if (!outer) return;
    if (bFirstDrag) {
        const float angle = angleFromUp(event.delta);
        // A move straight right measures 90 and is sideways; straight down measures 180 and is
        // not. A zero move measures 0 and so counts as vertical.
        const bool sideways = angle > 45 && angle < 135;
        // A vertical inner view takes the moves that are not sideways, and a horizontal one takes
        // those that are.
        const bool innerTakes = sideways != thisIsUpAndDown;
        if (inner) inner->setEnabled(innerTakes);
        outer->setEnabled(!innerTakes);
    }
    // If the chosen view is missing, nothing takes the move and bFirstDrag stays set, so the next
    // move decides again.
    ScrollRectBase* taker = inner && inner->enabled() ? inner : outer->enabled() ? outer : nullptr;
    if (!taker) return;
    if (bFirstDrag) {
        // The chosen view has to receive its begin before its first drag step, and both use this
        // same event.
        taker->OnBeginDragInternal(event);
        bFirstDrag = false;
    }
    taker->OnDragInternal(event);
}

void MainUIScrollRectInsideCtrl::onEndDrag(const engine::PointerEvent& event) {
    ScrollRectBase* outer = anotherScrollRect.get();
    if (!outer) return;
    ScrollRectBase* inner = thisScrollRect.get();
    if (inner && inner->enabled()) inner->OnEndDragInternal(event);
    else outer->OnEndDragInternal(event);
    if (inner) inner->setEnabled(true);
    outer->setEnabled(true);
    bFirstDrag = true;
}

void MainUIScrollRectInsideCtrl::onPointerClick(const engine::PointerEvent&) { Event_OnClick.invoke(); }

}  // namespace Quorin

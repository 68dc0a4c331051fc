/*
 * Adds page snapping and a separate content glide to the engine's scroll view. SetWhole fixes the
 * page size and the travel; SetPage or the release of a drag then picks currentPage and its
 * normalized end position, and OnUpdateWhole closes the distance frame by frame. _sendfinish marks
 * that glide as done: while it is set the page glide rests, and a new drag or an animated SetPage
 * clears it. Goto works apart from the pages, on the content's anchored coordinate.
 */
#include "Game/Lobby/ScrollRectBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Quorin {

namespace {

// A glide covers this share of the remaining way per second of frame time (held to one frame's
// whole way), and snaps once less than kSnapUnits remain.
constexpr float kGlideRate = 7;
constexpr float kSnapUnits = 2;
constexpr float kGotoShare = 0.2f;
constexpr float kGotoStopUnits = 3;

}  // namespace

void ScrollRectBase::onCreate() {
    // Cleared first so that this hook is registered once. RemoveAllListeners drops it too, after
    // which movement of the view no longer updates scrollpercent or reaches ValueChanged.
    onValueChanged.clear();
    onValueChanged.add([this](engine::Vector2 v) { OnValueChanged(v); });
}

void ScrollRectBase::SetWhole(const engine::SceneObject& cellMatch, int count) {
    UseWhole = true;
    Whole_PerOne = horizontal ? cellMatch.rectSize().x : cellMatch.rectSize().y;
    Whole_Count = count;
    // The first page already fills the view, so three pages of 300 units travel 600. The max keeps
    // a count of 0 from giving a negative travel.
    AllWidth = Whole_PerOne * static_cast<float>(std::max(count - 1, 0));
    // The content is the view plus the travel on the paging axis.
    if (engine::SceneObject* c = content.get()) {
        const int axis = horizontal ? 0 : 1;
        engine::Vector2 size = c->rect().size;
        (axis == 0 ? size.x : size.y) = (axis == 0 ? owner()->rectSize().x : owner()->rectSize().y) + AllWidth;
        c->rect().size = size;
    }
}

// Page 1 of three 300-unit pages ends at 300 / 600 = 0.5. With a single page there is no travel,
// and the 0 avoids dividing by it. The page is used as given, without a clamp.
float ScrollRectBase::endPosOf(int page) const {
    return AllWidth > 0 ? Whole_PerOne * static_cast<float>(page) / AllWidth : 0.0f;
}

void ScrollRectBase::UpdateScrollEndPos() { scrollendpos = endPosOf(currentPage); }

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
    // Replaces a callback still waiting from an earlier glide, which then does not run.
    mPageAniFinish = std::move(onFinish);
    currentPage = page;
    if (animate) {
        // Clearing this flag is what lets OnUpdateWhole glide again; nothing moves until the next
        // frame handler.
        _sendfinish = false;
        bUpdateEnd = false;
    } else {
        const float at = endPosOf(page);
        if (horizontal) setHorizontalNormalizedPosition(at);
        if (vertical) setVerticalNormalizedPosition(at);
    }
    UpdateScrollEndPos();
}

int ScrollRectBase::GetPage() const {
    if (Whole_Count <= 0) return 0;
    // With three pages, 0.6 gives round(1.2) = page 1. NaN is replaced before the cast because
    // converting it to int is undefined, and the clamp absorbs a position scrolled past either
    // end.
    const float at = std::round(scrollpercent * static_cast<float>(Whole_Count - 1));
    return std::clamp(static_cast<int>(std::isnan(at) ? 0 : at), 0, Whole_Count - 1);
}

// With locks {false, true, false}, going right from 0 passes over 1 and returns 2, while going
// right from 2 finds nothing and returns 2. Without locks the result can be -1 or one past the
// last page, so the caller has to clamp it.
int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
    const int step = left ? -1 : 1;
    if (mLocks.empty()) return currentindex + step;
    for (int i = currentindex + step; i >= 0 && i < static_cast<int>(mLocks.size()); i += step)
        if (!mLocks[static_cast<std::size_t>(i)]) return i;
    return currentindex;
}

void ScrollRectBase::Goto(float value, bool playanimation) {
    engine::SceneObject* c = content.get();
    if (!c) return;
    const engine::Vector2 at = c->anchoredPosition();
    if (playanimation) {
        // Only the target is recorded here; OnUpdateGoto does the moving from the next frame
        // handler on.
        mGotoValue = value;
        mGotoTemp = horizontal ? at.x : at.y;
        bGotoStart = true;
        return;
    }
    c->setAnchoredPosition(horizontal ? engine::Vector2{value, at.y} : engine::Vector2{at.x, value});
    mGotoTemp = value;
}

void ScrollRectBase::setUseDrag(bool use) {
    _usegrag = use;
    // Once drags are ignored, onEndDrag no longer clears this flag, and a drag left open would
    // keep OnUpdateWhole blocked.
    if (!use) _dragging = false;
}

void ScrollRectBase::setBDragging(bool dragging) {
    _dragging = dragging;
    if (dragging) _sendfinish = false;
}

void ScrollRectBase::onFrame() {
    OnUpdateWhole();
    OnUpdateGoto();
}

void ScrollRectBase::OnUpdateWhole() {
    if (!UseWhole || _dragging || _sendfinish) return;
    // At 1/60 s the share is about 0.12 of the remaining way. A frame longer than 1/7 s is held to
    // the whole way, so a slow frame cannot overshoot the page.
    const float share = std::clamp(engine::Time::deltaTime() * kGlideRate, 0.0f, 1.0f);
    bool ended = false;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float now = axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition();
        float next = now + (scrollendpos - now) * share;
        // Multiplying by AllWidth turns the normalized gap into units: with 600 of travel a gap of
        // 0.003 is 1.8 units and snaps. With no travel the product is 0 and the glide ends at
        // once.
        if (std::fabs(scrollendpos - next) * AllWidth < kSnapUnits) {
            next = scrollendpos;
            ended = true;
        }
        if (axis == 0) setHorizontalNormalizedPosition(next);
        else setVerticalNormalizedPosition(next);
    }
    if (!ended) return;
    // Both flags are set, and the callback is moved out of its member, before it runs. A callback
    // that calls SetPage can therefore start a new glide with a callback of its own.
    bUpdateEnd = true;
    _sendfinish = true;
    if (auto finish = std::exchange(mPageAniFinish, {})) finish();
}

void ScrollRectBase::OnUpdateGoto() {
    engine::SceneObject* c = content.get();
    if (!bGotoStart || !c) return;
    const engine::Vector2 at = c->anchoredPosition();
    const float now = horizontal ? at.x : at.y;
    // A fixed share per frame, whatever the frame time: from 0 toward 100 it goes 20, 36, 48.8,
    // and stops once less than kGotoStopUnits remain, without a last snap. The position is read
    // anew each frame, so other movement of the content is taken into account.
    mGotoTemp = now + (mGotoValue - now) * kGotoShare;
    c->setAnchoredPosition(horizontal ? engine::Vector2{mGotoTemp, at.y} : engine::Vector2{at.x, mGotoTemp});
    if (std::fabs(mGotoTemp - mGotoValue) < kGotoStopUnits) bGotoStart = false;
}

void ScrollRectBase::onBeginDrag(const engine::PointerEvent& event) {
    if (honoursDrag()) OnBeginDragInternal(event);
}

void ScrollRectBase::onDrag(const engine::PointerEvent& event) {
    if (honoursDrag()) OnDragInternal(event);
}

void ScrollRectBase::onEndDrag(const engine::PointerEvent& event) {
    if (honoursDrag()) OnEndDragInternal(event);
}

void ScrollRectBase::onPointerClick(const engine::PointerEvent&) { OnClick.invoke(); }

void ScrollRectBase::OnBeginDragInternal(const engine::PointerEvent& event) {
    ScrollView::onBeginDrag(event);
    if (UseWhole) OnBeginDragWhole();
    BeginDrag.invoke(event);
}

void ScrollRectBase::OnDragInternal(const engine::PointerEvent& event) {
    ScrollView::onDrag(event);
    if (UseWhole) OnDragWhole(event);
    Drag.invoke(event);
}

void ScrollRectBase::OnEndDragInternal(const engine::PointerEvent& event) {
    // The base view handles the release first, then the page is settled, so EndDrag listeners read
    // the new currentPage. EndDragItem fires before EndDrag.
    ScrollView::onEndDrag(event);
    if (UseWhole) OnEndDragWhole();
    EndDrag.invoke(event);
}

void ScrollRectBase::OnBeginDragWhole() {
    // Holds the page glide off while the pointer moves the content; the cleared finish flag lets
    // it start once the drag ends.
    _dragging = true;
    _sendfinish = false;
}

void ScrollRectBase::OnDragWhole(const engine::PointerEvent& event) { speed = event.delta.x; }

void ScrollRectBase::OnEndDragWhole() {
    // The drag moved the content since the last late frame's report; settle on where it stands.
    scrollpercent = horizontalNormalizedPosition();
    if (std::fabs(speed) < SpeedCritical) {
        const int page = GetPage();
        // The lock list may be shorter than the page count; a page beyond it counts as unlocked.
        // On a locked page currentPage is kept, so the view glides back to where it was.
        const bool locked = page < static_cast<int>(mLocks.size()) && mLocks[static_cast<std::size_t>(page)];
        if (!locked) currentPage = page;
    } else {
        // A positive speed goes to the lower page: 30 on page 2 gives page 1, and on page 0 the
        // neighbour -1 is clamped back to 0.
        currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0), 0, std::max(Whole_Count - 1, 0));
    }
    UpdateScrollEndPos();
    bUpdateEnd = false;
    _dragging = false;
    speed = 0;
    EndDragItem.invoke(currentPage);
}

void ScrollRectBase::OnValueChanged(engine::Vector2 value) {
    scrollpercent = value.x;
    ValueChanged.invoke(value);
}

}  // namespace Quorin

#pragma once

#include <functional>
#include <vector>

#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/ScrollView.h"
#include "Engine/Vector.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// A scroll view that can page: with paging on (SetWhole) a drag moves the content freely and its
// release settles on one page, which the view then glides to in its frame handler. A slow release
// takes the page nearest the content's position; a fast one (the last drag delta at least
// SpeedCritical units) moves exactly one page that way. Locked pages (SetLocks) are skipped.
// Its drag and click handlers act only while drag events are honoured (bUseScrollEvent, UseDrag);
// the Internal forms act regardless, for a controller that routes drags itself.
class ScrollRectBase : public engine::ScrollView, public engine::PointerClickHandler {
public:
    engine::Listeners<const engine::PointerEvent&> BeginDrag;
    engine::Listeners<const engine::PointerEvent&> Drag;
    engine::Listeners<const engine::PointerEvent&> EndDrag;
    engine::Listeners<> OnClick;
    engine::Listeners<int> EndDragItem;  // the page a release settled on
    engine::Listeners<engine::Vector2> ValueChanged;

    float scrollpercent = 0;  // the last normalized x position reported
    bool UseWhole = false;
    bool DragDisableForce = false;
    bool bUseScrollEvent = true;
    float SpeedCritical = 20;  // units per drag event
    float Whole_PerOne = 0;    // one page, in units
    int Whole_Count = 0;
    float AllWidth = 0;  // Whole_PerOne × (Whole_Count − 1): how far the content travels
    bool bUpdateEnd = false;
    float speed = 0;  // the horizontal pointer delta of the last drag event
    int currentPage = 0;
    float scrollendpos = 0;  // the normalized position being glided to
    std::function<void()> mPageAniFinish;  // run once when a page glide ends
    std::vector<bool> mLocks;              // empty: no page locked
    bool bGotoStart = false;
    float mGotoValue = 0;
    float mGotoTemp = 0;

    // Paging on, one page the size of `cellMatch` on the scrolling axis; the content is sized so
    // that each of the `count` pages fills the view in turn.
    void SetWhole(const engine::SceneObject& cellMatch, int count);
    // Glides to `page` (animate) or jumps there; `onFinish` runs when a glide ends.
    void SetPage(int page, bool animate, std::function<void()> onFinish = {});
    // The page nearest the last reported position.
    int GetPage() const;
    // The next unlocked page from `currentindex` toward the left (lower) or right; without locks the
    // neighbour, and `currentindex` itself when the walk leaves the pages.
    int GetNextUnlock(int currentindex, bool left) const;
    // Moves the content's anchored coordinate on the scrolling axis to `value`, gliding 0.2 of the
    // way a frame when animated.
    void Goto(float value, bool playanimation);
    void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
    void UpdateScrollEndPos();
    void RemoveAllListeners() { onValueChanged.clear(); }

    bool UseDrag() const { return !DragDisableForce && _usegrag; }
    void setUseDrag(bool use);
    bool bDragging() const { return _dragging; }
    void setBDragging(bool dragging);
    bool bSendFinish() const { return _sendfinish; }

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;

    void OnBeginDragInternal(const engine::PointerEvent& event);
    void OnDragInternal(const engine::PointerEvent& event);
    void OnEndDragInternal(const engine::PointerEvent& event);
    void OnValueChanged(engine::Vector2 value);

protected:
    void onCreate() override;
    void onFrame() override;

private:
    bool honoursDrag() const { return bUseScrollEvent && !DragDisableForce && _usegrag; }
    void OnUpdateWhole();
    void OnUpdateGoto();
    void OnBeginDragWhole();
    void OnDragWhole(const engine::PointerEvent& event);
    void OnEndDragWhole();
    float endPosOf(int page) const;

    bool _usegrag = true;
    bool _dragging = false;
    bool _sendfinish = false;
};

}  // namespace Quorin

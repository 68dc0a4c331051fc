#pragma once

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"

namespace Quorin {

class ScrollRectBase;

// Shares drags between a scroll view inside a page and the pager around it: the first move of a
// gesture decides. A mostly sideways move goes to whichever of the two scrolls sideways, a mostly
// up-and-down one to whichever scrolls vertically; the other is switched off until the release.
// It must come before the inner view's ScrollRectBase on the object, so drags reach it first.
class MainUIScrollRectInsideCtrl : public engine::Component, public engine::DragHandler, public engine::PointerClickHandler {
public:
    engine::Handle<ScrollRectBase> anotherScrollRect;  // the outer pager
    bool thisIsUpAndDown = true;
    engine::Listeners<> Event_OnClick;
    engine::Handle<ScrollRectBase> thisScrollRect;  // found on the object when created
    bool bFirstDrag = true;

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace Quorin

#include "Framework/Ui/TouchDownOneTime.h"

#include "Engine/Image.h"

namespace Quorin {

void TouchDownOneTime::setInteractable(bool isInteractable) {
    if (engine::Image* target = image.get()) target->raycastTarget = isInteractable;
}

void TouchDownOneTime::onPointerDown(const engine::PointerEvent& /*event*/) {
    if (onTouchDown) {
        // A copy: the action may replace onTouchDown while it runs.
        auto action = onTouchDown;
        action();
    }
}

}  // namespace Quorin

/*
 * Sends clicks to the CanvasGlobal instance and switches the red dot; each does nothing when its
 * target is absent.
 */
#include "Framework/Ui/UiResourceFreeAdTicket.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupFreeAdTicket();
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (engine::SceneObject* dot = redNotice.get()) dot->setActive(isActive);
}

}  // namespace Quorin

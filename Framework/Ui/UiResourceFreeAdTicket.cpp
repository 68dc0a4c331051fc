#include "Framework/Ui/UiResourceFreeAdTicket.h"

#include "Framework/Ui/CanvasGlobal.h"
#include "Helper/CurrencyStore.h"

namespace Quorin {

int UiResourceFreeAdTicket::getValue() const { return FreeAdTicketCurrency::value(); }

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupFreeAdTicket();
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (engine::SceneObject* dot = redNotice.get()) dot->setActive(isActive);
}

void UiResourceFreeAdTicket::onCreate() { FreeAdTicketCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin

#include "Framework/Ui/UiResourceFreeAdTicket.h"

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

int UiResourceFreeAdTicket::getValue() const { return FreeAdTicketCurrency::value(); }

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupFreeAdTicket();
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (engine::SceneObject* dot = redNotice.get()) dot->setActive(isActive);
}

bool UiResourceFreeAdTicket::hasNotification() {
    auto available = [](TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; };
    if (available(TimedRewardId::FreeAdTicketWatchAd) == 1) return true;
    if (available(TimedRewardId::FreeAdTicket30Mins) > 0 &&
        DateUtility::getNowOnlineTimeInDay() >= kOnlineSecondsFor30MinTicket)
        return true;
    return available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

void UiResourceFreeAdTicket::onCreate() { FreeAdTicketCurrency::refreshCounters = &refreshAll; }

}  // namespace Quorin

#include "Popup/PopupBlackMarket.h"

#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void PopupBlackMarket::Open() {
    Popup::Open();
    instance_ = this;
    refreshMarket();
}

void PopupBlackMarket::refreshMarket() {
    // First: a window that has run its course opens the next here, with its own offers.
    const int secondsLeft = BlackMarketStore::checkShowUpTimeLeft();
    const std::vector<BlackMarketPackageItem> offers = BlackMarketStore::getListPackageFromCache();
    for (std::size_t i = 0; i < listItem.size() && i < offers.size(); ++i)
        if (ILvBlackMarket* row = listItem[i].get()) row->setData(offers[i], static_cast<int>(i));
    // Only the countdown's own routine: the popup's closing runs on this component too.
    stopRoutine(countdown_);
    if (isActiveAndEnabled()) countdown_ = startRoutine(countdownTimeLeft(this, secondsLeft));
    const int left = BlackMarketStore::getRefreshCountLeft();
    if (ButtonText* b = buttonRefresh.get()) {
        b->setInteractable(left > 0);
        ComponentExtensions::setTextSecondary(
            *b, StringUtility::FormatString(
                    kRefreshFormat, left > 0 ? TimedRewardManager::kAvailableMarker : TimedRewardManager::kUnavailableMarker,
                    left, BlackMarketStore::refreshCount));
    }
}

engine::Routine PopupBlackMarket::countdownTimeLeft(PopupBlackMarket* self, int seconds) {
    // A closed window (also with the clock set back before the show-up) shows its end at once.
    if (seconds <= 0) seconds = -1;
    while (true) {
        // The store's window rules: a clock moved on, or a pause, may have ended it early.
        if (BlackMarketStore::checkShowUpTimeLeft() <= 0) seconds = -1;
        if (seconds < 0) {
            self->Close();
            co_return;
        }
        if (engine::Text* t = self->textTimeLeft.get())
            t->text = StringUtility::FormatString(kTimeLeftFormat, StringUtility::formatTimerHours(seconds, kTimerFormat));
        --seconds;
        co_await engine::wait::seconds(BattleConstants::kWaitOneSecond);
    }
}

void PopupBlackMarket::onClickButtonRefresh() {
    if (BlackMarketStore::getRefreshCountLeft() <= 0) return;
    const engine::Handle<PopupBlackMarket> self(this);
    // A free-ad ticket pays at once, inside the reroll's commit.
    engine::PrefStore::Batch batch;
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        {
            engine::PrefStore::Batch reroll;
            if (BlackMarketStore::getRefreshCountLeft() <= 0) return;
            BlackMarketStore::refreshListPackage();
            BlackMarketStore::decreaseRefreshCountLeft();
        }
        PopupBlackMarket* popup = self.get();
        if (!popup) return;
        popup->refreshMarket();
        if (popup->isActiveAndEnabled())
            ComponentExtensions::invokeDelayed(*popup, kRemoveAdOfferDelay, [] { AdHelper::checkForShowingPopupRemoveAd({}); });
    });
}

}  // namespace Quorin

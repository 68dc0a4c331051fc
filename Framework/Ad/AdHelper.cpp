/*
 * Decides whether a request for an ad ends in a ticket, a free pass, a real ad or nothing, and
 * keeps the game frozen while an ad runs. Both show methods set the time scale to 0 and rely on
 * the ad manager's callback to set it back to 1. They also feed adShowingCount, which
 * checkForShowingPopupRemoveAd reads to decide whether the offer is due.
 */
#include "Framework/Ad/AdHelper.h"

#include <memory>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Time.h"
#include "Framework/Ad/AdAnalytics.h"
#include "Framework/Ad/AdManager.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "AdHelper";

// Without a hub the message is dropped.
void showToast(std::string_view message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(message), AdHelper::kToastLifeTime);
}

}  // namespace

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    // Both hooks are tested first, so an unbound one is not called and the request falls through
    // to the ad-free check.
    if (ticketCount && spendTicket && ticketCount() >= 1) {
        // The ticket and what it pays for are one commit: a crash keeps both or neither.
        engine::PrefStore::Batch batch;
        spendTicket();
        showToast(kTicketUsedText);
        if (onSuccess) onSuccess();
        return;
    }
    if (PurchaseManager::isAdsFree()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (!AdManager::isRewardedAdReady()) {
        showToast(kAdNotReadyText);
        AdAnalytics::logEventRequestWatchRewardedAd(itemId);
        return;
    }
    engine::Time::setTimeScale(0);
    AdManager::showRewardedVideo(
        [itemId, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool isSuccess) {
            engine::Time::setTimeScale(1);
            if (isSuccess) {
                // Raised before onSuccess, so a check made inside that callback already sees this
                // ad.
                ++adShowingCount;
                if (onSuccess) onSuccess();
                AdAnalytics::logEventWatchRewardedAdSuccess(itemId);
            } else if (onFailed) {
                onFailed();
            }
        });
    AdAnalytics::logEventRequestWatchRewardedAd(itemId);
}

void AdHelper::showInterstitialAdValidated(std::function<void()> finishCallback) {
    const bool ready = AdManager::isInterstitialAdReady();
    const bool adsFree = PurchaseManager::isAdsFree();
    if (ready && !adsFree) {
        ++adShowingCount;
        engine::Time::setTimeScale(0);
        AdManager::showInterstitialAd([finishCallback = std::move(finishCallback)] {
            engine::Time::setTimeScale(1);
            if (finishCallback) finishCallback();
        });
        return;
    }
    // 3 goes back to 0 while 4 stays 4. This happens before finishCallback, so an offer check made
    // there no longer finds a count of 3.
    if (adShowingCount % 3 == 0) adShowingCount = 0;
    if (finishCallback) finishCallback();
    if (!ready && !adsFree) AdManager::loadInterstitialAd();
}

void AdHelper::checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
    CanvasGlobal* hub = CanvasGlobal::instance();
    // The test for at least 1 is needed because 0 % 3 is 0 as well.
    if (hub && !PurchaseManager::isAdsFree() && adShowingCount >= 1 && adShowingCount % 3 == 0) {
        try {
            // Not moved: if the popup throws, the call at the end still needs finishCallback.
            hub->showPopupBuyRemoveAdPack(true, finishCallback);
            return;
        } catch (const PopupTemplateError& e) {
            // A broken offer must not stall whatever waits for it.
            engine::Log::error(kLogTopic, e.what());
        }
    }
    if (finishCallback) finishCallback();
}

}  // namespace Quorin

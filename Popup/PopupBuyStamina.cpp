/*
 * Sells stamina for diamonds or for a rewarded ad, and shows the time to the next free recovery.
 * Each way of buying puts payment and grant under a PrefStore batch, so that they are committed
 * together. The countdown is restarted through refreshCountdown, which replaces the running
 * routine and reads the time left afresh.
 */
#include "Popup/PopupBuyStamina.h"

#include <memory>
#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/QueuedTask.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Helper/CurrencyStore.h"
#include "Helper/PackageRewardService.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupListPackageReward.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

void PopupBuyStamina::onEnable() {
    Popup::onEnable();
    EventListening::StartEventListener<StaminaUpdatedEvent>(this);
}

void PopupBuyStamina::onDisable() {
    EventListening::StopEventListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupBuyStamina::onFirstFrame() {
    if (engine::Text* t = textAmountDiamond.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().staminaForDiamonds);
    if (engine::Text* t = textAmountFree.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().staminaForAd);
    if (engine::Text* t = textDiamondPrice.get()) t->text = NumberFormatter::formatNumber(PersistenceAsset::offers().staminaDiamondPrice);
    refreshCountdown();
}

// The countdown lowers its own number after each wait, so time spent away from the app is made
// good by reading the counter again. Focus and pause may both report one return; the second
// refresh just replaces the first.
void PopupBuyStamina::onApplicationFocus(bool hasFocus) {
    if (hasFocus) refreshCountdown();
}

void PopupBuyStamina::onApplicationPause(bool paused) {
    if (!paused) refreshCountdown();
}

void PopupBuyStamina::refreshCountdown() {
    // Only the countdown's own routine: the popup's closing runs on routines of this component too.
    stopRoutine(countdown_);
    // Cleared so that no ended routine is kept when stamina is full and no new one starts.
    countdown_ = {};
    const bool full = StaminaStore::isFullStamina();
    if (ItemNode* node = nodeCountdown_Full.get()) node->setPositive(!full);
    if (!full && isActiveAndEnabled()) countdown_ = startRoutine(recoverCountdown(this));
}

engine::Routine PopupBuyStamina::recoverCountdown(PopupBuyStamina* self) {
    // The counter carries its time only while no step is waiting; a waiting step shows 0.
    std::int64_t seconds = TimedRewardManager::getRewardSnapshot(TimedRewardId::Stamina, false).secondsToNext;
    // Kept in the routine's own frame, so the reference held by write stays valid across the
    // waits.
    const std::string recover = StringUtility::FormatString(kRecoverFormat, StaminaStore::kRecoverPerStep);
    auto write = [self, &recover](std::int64_t left) {
        if (engine::Text* t = self->textCountdownTime.get())
            t->text = StringUtility::FormatString(kCountdownFormat, recover, StringUtility::formatTimerMins(left, kTimerFormat));
    };
    // Starting from 2 this writes 2, then 1, and the line after the loop writes 0. The routine
    // then ends; a further step needs another refreshCountdown.
    while (seconds > 0) {
        write(seconds);
        co_await engine::wait::seconds(BattleConstants::kWaitOneSecond);
        --seconds;
    }
    write(0);
}

void PopupBuyStamina::onClickButtonBuyWithDiamond() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    {
        engine::PrefStore::Batch batch;
        // Too few diamonds leave the popup open with nothing granted.
        if (!DiamondCurrency::tryToConsume(PersistenceAsset::offers().staminaDiamondPrice)) return;
        // The last argument is true here, where nothing has saved the reward yet, and false in the
        // ad path, which saves it beforehand. Without a hub there is no list to show, so the
        // reward is saved directly.
        if (hub)
            hub->showPopupListPackageReward(RewardType::Stamina, PersistenceAsset::offers().staminaForDiamonds, "", true);
        else
            PackageRewardService::saveReward(PackageItem(RewardType::Stamina, PersistenceAsset::offers().staminaForDiamonds, 0));
    }
    // Outside the block, so the batch has ended before the popup starts closing.
    Close();
}

void PopupBuyStamina::onClickButtonGetAd() {
    // The ad may pay after this popup is gone, so the callback holds a handle and checks it before
    // use.
    const engine::Handle<PopupBuyStamina> self(this);
    // A free-ad ticket pays at once, inside the commit of the stamina it buys.
    engine::PrefStore::Batch batch;
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        // Granted when the ad pays, not when the queue comes to its list.
        {
            // The callback may run after the outer batch has ended, so the grant brings its own;
            // with a ticket it is nested in the outer one.
            engine::PrefStore::Batch grant;
            PackageRewardService::saveReward(PackageItem(RewardType::Stamina, PersistenceAsset::offers().staminaForAd, 0));
        }
        auto show = std::make_shared<QueuedTask>([self](std::function<void()> done) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            // The stamina is already saved at this point, so only its display is skipped, and done
            // lets the queue go on.
            if (!hub) {
                done();
                return;
            }
            hub->showPopupListPackageReward(RewardType::Stamina, PersistenceAsset::offers().staminaForAd, "", false)
                ->setOnClosedListener(std::move(done));
            // Closes once the reward list is up, so the popup stays behind it until its turn in
            // the queue.
            if (PopupBuyStamina* popup = self.get()) popup->Close();
        });
        auto offer = std::make_shared<QueuedTask>(
            [](std::function<void()> done) { AdHelper::checkForShowingPopupRemoveAd(std::move(done)); });
        if (PopupQueueMeta* queue = PopupQueueMeta::instance()) {
            // The order matters: the reward list comes first, and the remove-ad offer follows when
            // that list has closed.
            queue->addToQueue(show);
            queue->addToQueue(offer);
        } else {
            // Without a queue both start at once, with an empty done, so the offer does not wait
            // for the list to close.
            show->start([] {});
            offer->start([] {});
        }
    });
}

}  // namespace Quorin

/*
 * Shows the seven-day login cycle and pays out its current day. Both buttons end in
 * grantTheReward, which checks the daily counter, advances it with the signed-day count and stores
 * the reward; claimTheReward wraps it to update the cells and buttons. The static part needs no
 * open popup, so an ad that finishes after the screen is gone still pays. Screens that follow a
 * claim go through queueOrRun.
 */
#include "Popup/PopupDailyReward.h"

#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/QueuedTask.h"
#include "Helper/HeroManager.h"
#include "Helper/PackageRewardService.h"
#include "Helper/TimedRewardManager.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/ILvDailyReward.h"
#include "Popup/PopupListPackageReward.h"

namespace Quorin {

namespace {

constexpr int kDays = static_cast<int>(PopupDailyReward::listReward.size());

// Runs `task` after the popups already queued, or at once without a queue.
void queueOrRun(std::function<void(std::function<void()>)> task) {
    if (PopupQueueMeta* queue = PopupQueueMeta::instance()) {
        queue->addToQueue(std::make_shared<QueuedTask>(std::move(task)));
        return;
    }
    // No queue is waiting here, so the completion function does nothing.
    task([] {});
}

}  // namespace

bool PopupDailyReward::isTodayAvailable() {
    return TimedRewardManager::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount > 0;
}

// A false result also promises that all three stores exist, which grantTheReward relies on when it
// dereferences them.
bool PopupDailyReward::isSignInHeroOwned() {
    // Without a hero store the hero cannot be granted: the day pays its diamonds.
    return !HeroManager::sLevel || !HeroManager::sReserveCard || !HeroManager::sCurrentPick ||
           HeroManager::sLevel->isOwned(HeroManager::SignInRewardHeroId);
}

void PopupDailyReward::onEnable() {
    PopupSingleton::onEnable();
    updateGroupDailyReward();
}

void PopupDailyReward::updateGroupDailyReward() {
    const int available = isTodayAvailable() ? 1 : 0;
    const int signedDays = DateUtility::getSignedDay();
    // The second modulo keeps a negative count in range: -1 gives 6. With 9 signed days and
    // today's reward still there, 9 % 7 + 1 = 3: days 1 and 2 show claimed, day 3 ready, the rest
    // unclaimed. After that claim the count is 10 and reached is still 3, now shown as claimed.
    const int reached = available + (signedDays % kDays + kDays) % kDays;
    for (int day = 1; day <= kDays; ++day) {
        if (static_cast<std::size_t>(day - 1) >= listItemDailyReward.size()) break;
        ILvDailyReward* cell = listItemDailyReward[static_cast<std::size_t>(day - 1)].get();
        if (!cell) continue;
        cell->setData(day, listReward[static_cast<std::size_t>(day - 1)]);
        if (day < reached)
            cell->setClaimed();
        else if (day == reached)
            available == 1 ? cell->setReadyClaim() : cell->setClaimed();
        else
            cell->setUnclaimed();
        if (ItemNode* node = cell->nodeDiamondHero.get()) node->setPositive(isSignInHeroOwned());
    }
    for (ButtonText* button : {buttonAdx3.get(), buttonGet.get()})
        if (button) button->setInteractable(available == 1);
}

void PopupDailyReward::onClickButtonGet() { claimTheReward(1); }

void PopupDailyReward::onClickButtonGetX3() {
    // Checked before the ad, so nobody watches one for a day already claimed.
    if (!isTodayAvailable()) {
        updateGroupDailyReward();
        return;
    }
    // The popup may be destroyed while the ad runs, so the callback holds a handle and not a bare
    // pointer.
    const engine::Handle<PopupDailyReward> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        // The claim asks the counter again: a reward taken while the ad ran is not paid twice.
        if (PopupDailyReward* popup = self.get())
            popup->claimTheReward(3);
        else
            grantTheReward(3);
        queueOrRun([](std::function<void()> onComplete) { AdHelper::checkForShowingPopupRemoveAd(std::move(onComplete)); });
    });
}

bool PopupDailyReward::grantTheReward(int multiply, int* claimedIndex) {
    // Lives until the function returns, so that the counter, the signed-day count and the reward
    // are committed together.
    engine::PrefStore::Batch batch;
    if (!isTodayAvailable()) return false;
    TimedRewardManager::countToNextReward(TimedRewardId::DailyLogin, 1);
    const int signedDays = DateUtility::getSignedDay();
    // Taken from the count before it goes up: 13 signed days give index 6, the hero day, and store
    // 14.
    const int index = (signedDays % kDays + kDays) % kDays;
    DateUtility::setSignedDay(signedDays + 1);
    if (claimedIndex) *claimedIndex = index;
    // The multiplier applies to diamonds only: an owned hero on day 7 with 3 pays 1500, while the
    // hero branch gives a single card whatever the multiplier.
    if (index != kHeroDayIndex || isSignInHeroOwned()) {
        const int amount = listReward[static_cast<std::size_t>(index)] * multiply;
        // Saved with the day, shown when the queue comes to it.
        PackageRewardService::saveReward(PackageItem(RewardType::Diamond, amount, 0));
        queueOrRun([amount](std::function<void()> onComplete) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            // The completion function must be called even with nothing to show, or the queue would
            // keep waiting for this task; otherwise closing the list calls it.
            if (!hub) {
                onComplete();
                return;
            }
            hub->showPopupListPackageReward(RewardType::Diamond, amount, "", false)->setOnClosedListener(onComplete);
        });
    } else {
        HeroManager::sReserveCard->updateReservedCard(HeroManager::SignInRewardHeroId, 1);
        HeroManager::sCurrentPick->setId(HeroManager::SignInRewardHeroId);
    }
    return true;
}

void PopupDailyReward::claimTheReward(int multiply) {
    int index = -1;
    const bool granted = grantTheReward(multiply, &index);
    if (!granted) {
        updateGroupDailyReward();
        return;
    }
    // Marks the claimed cell directly by the index the grant reported, since the signed-day count
    // has already moved on.
    if (index >= 0 && static_cast<std::size_t>(index) < listItemDailyReward.size())
        if (ILvDailyReward* cell = listItemDailyReward[static_cast<std::size_t>(index)].get()) cell->setClaimed();
    for (ButtonText* button : {buttonAdx3.get(), buttonGet.get()})
        if (button) button->setInteractable(false);
    CheckNotificationEvent::trigger();
}

}  // namespace Quorin

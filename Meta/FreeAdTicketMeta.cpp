/*
 * Listens for closed rewarded ads and diamond purchases while enabled, and turns them into steps
 * of a timed reward's count. A count of 1 means that only the claim is left, so the event handlers
 * stop there. hasTicketWaiting reads the same counts, and the routine begun on the first frame
 * passes its answer to the counter on screen. Separately, quitting saves the day's play time.
 */
#include "Meta/FreeAdTicketMeta.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Engine/Time.h"
#include "Framework/Ui/UiResourceFreeAdTicket.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

namespace {

std::int32_t available(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; }

// A range test, so it relies on the diamond packages staying consecutive in PackageType.
bool isDiamondProduct(PackageType type) { return type >= PackageType::Diamond1 && type <= PackageType::Diamond5; }

}  // namespace

void FreeAdTicketMeta::onEnable() {
    EventListening::StartEventListener<AdActionEvent>(this);
    EventListening::StartEventListener<PurchaseSuccessEvent>(this);
}

void FreeAdTicketMeta::onDisable() {
    EventListening::StopEventListener<AdActionEvent>(this);
    EventListening::StopEventListener<PurchaseSuccessEvent>(this);
}

void FreeAdTicketMeta::onFirstFrame() { startRoutine(trackProgress(this)); }

void FreeAdTicketMeta::OnEvent(AdActionEvent e) {
    // Only a paid reward counts: not a failed show, nor a reward reported again.
    if (e.adAction != AdActionEvent::AdAction::Hide || e.adFormat != AdFormat::Rewarded || !e.rewardPaid) return;
    // From a count of 3, two paid ads bring it to 1, and a further ad changes nothing.
    if (available(TimedRewardId::FreeAdTicketWatchAd) > 1) TimedRewardManager::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 1);
}

void FreeAdTicketMeta::OnEvent(PurchaseSuccessEvent e) {
    // A diamond purchase readies the day's purchase ticket.
    if (isDiamondProduct(e.packageType) && available(TimedRewardId::FreeAdTicketBuyGem) > 1)
        TimedRewardManager::countToNextReward(TimedRewardId::FreeAdTicketBuyGem, 1);
}

bool FreeAdTicketMeta::hasTicketWaiting() {
    // Play time must exceed 1800 seconds, so exactly 1800 is not enough. The other two tickets
    // need a count of exactly 1, since a higher one still waits for an ad or a purchase.
    return (available(TimedRewardId::FreeAdTicket30Mins) > 0 && DateUtility::getNowOnlineTimeInDay() > kOnlineSeconds) ||
           available(TimedRewardId::FreeAdTicketWatchAd) == 1 || available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

engine::Routine FreeAdTicketMeta::trackProgress(FreeAdTicketMeta* /*self*/) {
    while (true) {
        // Looked up on every pass, so a counter that is absent now is picked up by a later one.
        if (UiResourceFreeAdTicket* counter = UiResourceFreeAdTicket::instance())
            counter->setRedNoticeActive(hasTicketWaiting());
        co_await engine::wait::seconds(kTrackSeconds);
    }
}

void FreeAdTicketMeta::saveOnlineTime() {
    const engine::DateTime now = engine::Clock::now();
    const int today = DateUtility::toDateInt(now);
    const int last = DateUtility::getLastOnlineDate();
    const std::int64_t sinceMidnight = (now - now.date()) / 1000;
    const auto sinceStart = static_cast<std::int64_t>(std::floor(engine::Time::realtimeAsDouble()));
    // A run that crosses midnight counts only from midnight: started at 23:50 and quit at 00:10,
    // it gives min(600, 1200) = 600 seconds.
    const std::int64_t part = std::max<std::int64_t>(0, std::min(sinceMidnight, sinceStart));
    engine::PrefStore::Batch batch;
    if (last < today) {
        DateUtility::setLastOnlineDate(today);
        // The first save of a new day replaces the old total instead of adding to it.
        DateUtility::setOnlineTimeInDay(static_cast<int>(part));
    } else if (last == today) {
        // Summed in 64 bits, so the addition cannot overflow before the clamp to int.
        const std::int64_t total = std::int64_t{DateUtility::getPrevOnlineTimeInDay()} + part;
        DateUtility::setOnlineTimeInDay(static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max())));
    }
}

}  // namespace Quorin

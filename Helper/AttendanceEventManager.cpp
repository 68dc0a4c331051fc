/*
 * Turns a saved start date and the current clock into a season number and a position inside that
 * season, and decides from them which attendance reward can be claimed. The event's record gives
 * the season length and active days, and daysSinceStart gives the elapsed time that both
 * calculations share. getRewardStatus and hasReadyClaimReward read the stored claims, while
 * setClaimed writes them. init should run first: without a saved start date every query counts
 * from today.
 */
#include "Helper/AttendanceEventManager.h"

#include <array>
#include <cmath>

#include "AssetData/PersistenceAsset.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/LobbyResourceHolder.h"

namespace Quorin {

namespace {

constexpr double kMsPerDay = 24.0 * 60 * 60 * 1000;
constexpr double kSecondsPerDay = 24.0 * 60 * 60;
constexpr std::array kEvents = {AttendanceEventId::Attendance14Day, AttendanceEventId::Attendance7Day};

std::string withName(std::string_view prefix, AttendanceEventId id) {
    std::string key(prefix);
    key += toString(id);
    return key;
}

}  // namespace

std::string AttendanceEventManager::startTimeKey(AttendanceEventId id) { return withName(kStartTimePrefix, id); }

std::string AttendanceEventManager::lastClaimedIndexKey(AttendanceEventId id, int season) {
    return withName(kLastClaimedIndexPrefix, id) + "_" + std::to_string(season);
}

std::string AttendanceEventManager::lastClaimDateKey(AttendanceEventId id) {
    return withName(kLastClaimDatePrefix, id);
}

void AttendanceEventManager::init() {
    // The flag and the dates it vouches for go in one commit: a crash between them would leave
    // the flag without dates, and the events counting from "today" on every run.
    engine::PrefStore::Batch batch;
    const std::string flagKey(kInitializedKey);
    if (!PrefsIntArray::GetBool(flagKey)) {
        PrefsIntArray::SetBool(flagKey, true);
        engine::PrefStore::save();
        for (AttendanceEventId id : kEvents) setStartTime(id);
        return;
    }
    for (AttendanceEventId id : kEvents) {
        // A readable date is left alone: moving it would change the season number, and with it the
        // key under which the claims are looked up.
        if (!DateUtility::readSavedDateTime(startTimeKey(id))) setStartTime(id);
    }
}

void AttendanceEventManager::setStartTime(AttendanceEventId id) {
    DateUtility::saveDateTime(startTimeKey(id), engine::Clock::today());
}

engine::DateTime AttendanceEventManager::getStartTime(AttendanceEventId id) const {
    return DateUtility::getSavedDateTime(startTimeKey(id), engine::Clock::today());
}

std::shared_ptr<EventAttendanceAsset> AttendanceEventManager::getEventAsset(AttendanceEventId id) const {
    // The lobby's holder while the lobby is loaded; elsewhere (a badge checked from another
    // scene) the same records from the content registry.
    if (const LobbyResourceHolder* holder = LobbyResourceHolder::instance()) {
        for (const auto& asset : holder->listEventAttendanceAsset)
            if (asset && asset->attendanceId == id) return asset;
        // A loaded lobby has the last word: an event absent from its list has no record, even if
        // the registry holds one.
        return nullptr;
    }
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getEventAttendance(id) : nullptr;
}

double AttendanceEventManager::daysSinceStart(AttendanceEventId id) const {
    // The difference of two date-times is in milliseconds. At 06:00 on the day after the start
    // this gives 1.25.
    return static_cast<double>(engine::Clock::now() - getStartTime(id)) / kMsPerDay;
}

int AttendanceEventManager::getEventSeason(AttendanceEventId id) const {
    const std::shared_ptr<EventAttendanceAsset> asset = getEventAsset(id);
    if (!asset || asset->periodDay() <= 0) return 0;
    // The fraction is dropped before the division, so a season changes at a whole day: with a
    // period of 14, day 13.9 is still season 0 and day 14.0 is season 1.
    const auto wholeDays = static_cast<std::int64_t>(daysSinceStart(id));
    return static_cast<int>(wholeDays / asset->periodDay());
}

std::int64_t AttendanceEventManager::getActivationRemainingTimeSeconds(AttendanceEventId id) const {
    const std::shared_ptr<EventAttendanceAsset> asset = getEventAsset(id);
    // A remainder by zero would be NaN, and NaN has no whole number of seconds.
    if (!asset || asset->periodDay() <= 0) return 0;
    // With the clock before the start the event has not begun: a remainder below 0 would make the
    // window longer than its active days.
    const double days = daysSinceStart(id);
    if (days < 0) return 0;
    const double dayInSeason = std::fmod(days, static_cast<double>(asset->periodDay()));
    // With a period of 10 and 7 active days, day 12.5 is 2.5 days into its season and leaves 4.5
    // days, or 388800 seconds. Day 18 is 8 days in and gives -86400, which isEventActivating takes
    // as inactive.
    return static_cast<std::int64_t>((asset->periodActivationDay - dayInSeason) * kSecondsPerDay);
}

int AttendanceEventManager::lastClaimedIndex(AttendanceEventId id) const {
    // The default of -1 means nothing is claimed this season and makes reward 0 the next one in
    // line.
    return engine::PrefStore::getInt(lastClaimedIndexKey(id, getEventSeason(id)), -1);
}

bool AttendanceEventManager::claimedToday(AttendanceEventId id) const {
    const engine::DateTime lastClaim = DateUtility::getSavedDateTime(lastClaimDateKey(id), engine::DateTime{});
    // Both sides are midnights, so this compares calendar days, not 24-hour spans. If the clock is
    // set back before the last claim, the day still counts as claimed.
    return !(engine::Clock::today() > lastClaim);
}

ClaimStatus AttendanceEventManager::getRewardStatus(AttendanceEventId id, int rewardIndex) const {
    const int last = lastClaimedIndex(id);
    // One index is enough because claims go in list order. With last at 2, rewards 0 to 2 are
    // claimed, 3 can become ready, and 4 onwards wait their turn.
    if (last >= rewardIndex) return ClaimStatus::Claimed;
    if (rewardIndex != last + 1) return ClaimStatus::InProgress;
    return !claimedToday(id) && isEventActivating(id) ? ClaimStatus::ReadyClaim : ClaimStatus::InProgress;
}

bool AttendanceEventManager::hasReadyClaimReward(AttendanceEventId id) const {
    const std::shared_ptr<EventAttendanceAsset> asset = getEventAsset(id);
    if (!asset || !isEventActivating(id)) return false;
    const auto rewardCount = static_cast<int>(asset->listReward.size());
    // With 7 rewards the final index is 6, so a last claim of 6 leaves nothing to offer. An empty
    // list compares -1 with -1 and also gives false.
    return lastClaimedIndex(id) < rewardCount - 1 && !claimedToday(id);
}

void AttendanceEventManager::setClaimed(AttendanceEventId id, int rewardIndex) {
    // The index and the date must land together: the index alone would let the next reward be
    // claimed the same day, and the date alone would use up the day with no reward marked.
    engine::PrefStore::Batch batch;
    engine::PrefStore::setInt(lastClaimedIndexKey(id, getEventSeason(id)), rewardIndex);
    DateUtility::saveDateTime(lastClaimDateKey(id), engine::Clock::today());
    engine::PrefStore::save();
}

}  // namespace Quorin

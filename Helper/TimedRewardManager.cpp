#include "Helper/TimedRewardManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "timed-reward";
constexpr std::int64_t kMsPerSecond = 1000;
constexpr double kMsPerHour = 3600.0 * 1000.0;

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;

constexpr TimedRewardInfo fixedDaily(TimedRewardId id, std::int32_t limit) {
    return {id, TimedStyle::FixedHour, 0, limit, TimedCycle::Daily};
}
constexpr TimedRewardInfo fixedWeekly(TimedRewardId id, std::int32_t limit) {
    return {id, TimedStyle::FixedHour, 0, limit, TimedCycle::Weekly};
}
constexpr TimedRewardInfo interval(TimedRewardId id, float hours, std::int32_t limit) {
    return {id, TimedStyle::Interval, hours, limit, TimedCycle::Daily};
}

using Id = TimedRewardId;
constexpr TimedRewardInfo kBuiltIn[] = {
    fixedDaily(Id::DailyLogin, 1),
    fixedDaily(Id::NormalChestAd, 3),
    fixedDaily(Id::NormalChestGold, 3),
    fixedDaily(Id::SpecialChestDiamond, 2),
    fixedWeekly(Id::MythicRelic1, 1),
    fixedWeekly(Id::MythicHero1, 1),
    fixedWeekly(Id::ExclusiveGrowthBundle, 2),
    fixedWeekly(Id::HeartBundle, 2),
    fixedWeekly(Id::LegendaryRelic1, 1),
    fixedDaily(Id::DiamondShopAd, 3),
    fixedDaily(Id::HeartShopAd, 3),
    fixedDaily(Id::HeartPack1, 3),
    fixedDaily(Id::HeartPack2, 3),
    fixedDaily(Id::GoldShopAd, 1),
    fixedDaily(Id::GoldPack1, 3),
    fixedDaily(Id::GoldPack2, 3),
    fixedDaily(Id::GoldenKeyPack1, 5),
    fixedDaily(Id::GoldenKeyPack2, 3),
    fixedDaily(Id::GoldDungeonTicket, 2),
    fixedDaily(Id::SoulDungeonTicket, 2),
    fixedWeekly(Id::TimeDungeonTicket, 1),
    fixedDaily(Id::GoldDungeonTicketDiamond, 2),
    fixedDaily(Id::SoulDungeonTicketDiamond, 2),
    fixedWeekly(Id::TimeDungeonTicketDiamond, 1),
    fixedDaily(Id::ResultDouble, 3),
    fixedDaily(Id::DailyDeal, 1),
    fixedDaily(Id::FreeAdTicketWatchAd, 4),
    fixedDaily(Id::FreeAdTicket30Mins, 1),
    fixedDaily(Id::FreeAdTicketBuyGem, 2),
    interval(Id::Stamina, 0.5f, 6),
    fixedDaily(Id::DiamondLobbyFree, 5),
    interval(Id::CumulativeReward, 0.25f, 64),
    fixedDaily(Id::QuickCumulativeReward, 3),
};

std::vector<TimedRewardInfo>& table() {
    static std::vector<TimedRewardInfo> rules(std::begin(kBuiltIn), std::end(kBuiltIn));
    return rules;
}

const TimedRewardInfo* findRule(TimedRewardId id) {
    for (const auto& info : table())
        if (info.rewardId == id) return &info;
    engine::Log::error(kLogTopic, "no rule for timed reward " + std::to_string(toNumber(id)));
    return nullptr;
}

std::int32_t clampCount(std::int64_t value, std::int32_t stepLimit) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::max(stepLimit, 0)));
}

// Every counter write also moves the latest write on, in the same commit.
void saveCounter(const TimedRewardInfo& info, std::int32_t remaining) {
    PrefStore::setInt(TimedRewardManager::remainingKey(info.rewardId), remaining);
    TimedRewardManager::noteWrite();
    PrefStore::save();
}

// ---- FixedHour ----

// The period a moment belongs to: the week int, or the date int of the day, a day beginning
// timedHourEachStep hours after midnight. Week ints come from DateUtility, whose early-January
// days belong to the old year's last week, so they only grow across the New Year.
std::int32_t periodAt(TimedCycle cycle, float dayStartHours, const DateTime& at) {
    if (cycle == TimedCycle::Weekly) return DateUtility::toWeekInt(at);
    const DateTime day = at.date();
    const DateTime dayStart = day.addSeconds(static_cast<double>(dayStartHours) * 3600.0);
    return DateUtility::toDateInt(at > dayStart ? day : day.addDays(-1));
}

std::int32_t currentPeriod(const TimedRewardInfo& info) {
    return periodAt(info.timedCycle, info.timedHourEachStep, Clock::now());
}

// The latest moment a counter or a milestone was written. The clock may be set back past it, but
// the periods before its own stay closed: their shares were either taken or let go.
std::optional<DateTime> latestWritten() {
    const std::string key(TimedRewardManager::kLatestWriteKey);
    if (!PrefStore::hasKey(key)) return std::nullopt;
    const std::string text = PrefStore::getString(key);
    auto latest = DateUtility::fromSavedText(text);
    if (!latest) engine::Log::warning(kLogTopic, "unreadable time \"" + text + "\" under " + key + "; ignored");
    return latest;
}

std::int64_t secondsToNextPeriod(const TimedRewardInfo& info) {
    return info.timedCycle == TimedCycle::Weekly ? DateUtility::getTimeLeftUntilNextWeek()
                                                 : DateUtility::getTimeLeftUntilTomorrow();
}

// Nothing can be taken or counted: the period is closed, or the counter was stamped in a later
// one (a save from before the latest write was kept).
bool fixedHourBehind(const TimedRewardInfo& info) {
    if (TimedRewardManager::isPeriodClosed(info.timedCycle, info.timedHourEachStep)) return true;
    return PrefStore::getInt(TimedRewardManager::stampKey(info.rewardId), 0) > currentPeriod(info);
}

std::int32_t fixedHourAvailable(const TimedRewardInfo& info) {
    if (fixedHourBehind(info)) return 0;
    const std::int32_t stamp = PrefStore::getInt(TimedRewardManager::stampKey(info.rewardId), 0);
    if (stamp == 0 || stamp < currentPeriod(info)) return std::max(info.stepLimit, 0);
    return clampCount(PrefStore::getInt(TimedRewardManager::remainingKey(info.rewardId), 0), info.stepLimit);
}

void saveFixedHour(const TimedRewardInfo& info, std::int32_t remaining) {
    PrefStore::setInt(TimedRewardManager::stampKey(info.rewardId), currentPeriod(info));
    saveCounter(info, remaining);
}

// ---- Interval ----

// One step in milliseconds; 0 when the rule has no usable step length, so nothing ever accrues.
std::int64_t stepMilliseconds(const TimedRewardInfo& info) {
    const double hours = info.timedHourEachStep;
    if (!std::isfinite(hours) || hours <= 0) return 0;
    return std::max<std::int64_t>(0, std::llround(std::min(hours * kMsPerHour, 1e15)));
}

// Whole seconds of one step, computed in single precision as the rule's hours are.
std::int64_t stepSeconds(const TimedRewardInfo& info) {
    const std::int64_t step = stepMilliseconds(info);
    if (step == 0) return 0;
    const float seconds = info.timedHourEachStep * 3600.0f;
    // A step too long for the conversion is as long as its milliseconds say.
    if (!(seconds < 1e12f)) return step / kMsPerSecond;
    return static_cast<std::int64_t>(seconds);
}

// The start of the current step. An absent or empty entry is no timer yet; an entry that is not a
// saved date-time is treated the same (and reported), so the next timing restarts the timer
// instead of leaving the counter dead for good.
std::optional<DateTime> readStamp(const TimedRewardInfo& info) {
    const std::string key = TimedRewardManager::stampKey(info.rewardId);
    if (!PrefStore::hasKey(key)) return std::nullopt;
    const std::string text = PrefStore::getString(key);
    if (text.empty()) return std::nullopt;
    auto stamp = DateUtility::fromSavedText(text);
    if (!stamp)
        engine::Log::report(engine::Log::Level::Warning, kLogTopic, "unreadable start time \"" + text + "\" under " + key +
                                            "; treated as no timer, restarted at the next timing");
    return stamp;
}

void writeStamp(const TimedRewardInfo& info, const DateTime& stamp) {
    DateUtility::saveDateTime(TimedRewardManager::stampKey(info.rewardId), stamp);
}

// Stages a new start time, never one before the stored one: with the clock set back, a timer
// restarted "now" would pay the time up to the old start a second time.
void stageStampNoEarlier(const TimedRewardInfo& info, const DateTime& stamp, const std::optional<DateTime>& stored) {
    PrefStore::setString(TimedRewardManager::stampKey(info.rewardId),
                         DateUtility::toSavedText(stored && *stored > stamp ? *stored : stamp));
}

// Rounded down, for a positive step.
std::int64_t floorDiv(std::int64_t a, std::int64_t step) { return a / step - (a % step < 0 ? 1 : 0); }

// Held steps before the cap: the stored remainder plus the whole steps since the stamp. With the
// clock before the stamp every step begun back there comes off, so the steps keep their one
// length on both sides of the stamp.
std::optional<std::int64_t> intervalUncapped(const TimedRewardInfo& info) {
    const auto stamp = readStamp(info);
    if (!stamp) return std::nullopt;
    const std::int64_t remaining = PrefStore::getInt(TimedRewardManager::remainingKey(info.rewardId), 0);
    const std::int64_t step = stepMilliseconds(info);
    const std::int64_t steps = step > 0 ? floorDiv(Clock::now() - *stamp, step) : 0;
    return remaining + steps;
}

std::int32_t intervalAvailable(const TimedRewardInfo& info) {
    const auto held = intervalUncapped(info);
    return held ? clampCount(*held, info.stepLimit) : 0;
}

// Never more than one step: the next step boundary, before the stamp too.
std::int64_t intervalSecondsToNext(const TimedRewardInfo& info, std::int32_t count) {
    const std::int64_t step = stepMilliseconds(info);
    if (step == 0) return 0;
    if (count >= info.stepLimit) return stepSeconds(info);
    const auto stamp = readStamp(info);
    if (!stamp) {
        writeStamp(info, Clock::now());
        return stepSeconds(info);
    }
    const DateTime now = Clock::now();
    const std::int64_t elapsed = now - *stamp;
    std::int64_t next = stamp->ticks() + step;
    if (elapsed < 0)
        next = stamp->ticks() + (floorDiv(elapsed, step) + 1) * step;
    else if (next < now.ticks())  // the first step boundary at or after now
        next += (now.ticks() - next + step - 1) / step * step;
    return std::min((next - now.ticks()) / kMsPerSecond, stepSeconds(info));
}

}  // namespace

std::string TimedRewardManager::stampKey(TimedRewardId id) {
    return StringUtility::FormatString(kStampKeyFormat, toString(id));
}

std::string TimedRewardManager::remainingKey(TimedRewardId id) {
    return StringUtility::FormatString(kRemainingKeyFormat, toString(id));
}

std::span<const TimedRewardInfo> TimedRewardManager::builtInRules() { return kBuiltIn; }

bool TimedRewardManager::isPeriodClosed(TimedCycle cycle, float dayStartHours) {
    const auto latest = latestWritten();
    return latest && periodAt(cycle, dayStartHours, Clock::now()) < periodAt(cycle, dayStartHours, *latest);
}

void TimedRewardManager::noteWrite() {
    const DateTime now = Clock::now();
    const auto latest = latestWritten();
    if (!latest || now > *latest) PrefStore::setString(std::string(kLatestWriteKey), DateUtility::toSavedText(now));
}

void TimedRewardManager::lateInit() {
    auto& rules = table();
    rules.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
    if (const PersistenceAsset* registry = PersistenceAsset::instance())
        for (const auto& quest : registry->listQuestAsset)
            if (quest) rules.push_back(quest->timedInfo);
    getRewardSnapshot(TimedRewardId::CumulativeReward, false);
}

const TimedRewardInfo* TimedRewardManager::getRewardInfo(TimedRewardId rewardId) {
    for (const auto& info : table())
        if (info.rewardId == rewardId) return &info;
    return nullptr;
}

std::int32_t TimedRewardManager::getAvailableRewardCount(const TimedRewardInfo& rewardInfo) {
    return rewardInfo.timedStyle == TimedStyle::Interval ? intervalAvailable(rewardInfo)
                                                         : fixedHourAvailable(rewardInfo);
}

RewardSnapshot TimedRewardManager::getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming) {
    const TimedRewardInfo* info = findRule(id);
    if (!info) return {};
    RewardSnapshot snapshot;
    snapshot.availableCount = getAvailableRewardCount(*info);
    if (snapshot.availableCount <= 0 || alwaysIncludeTiming)
        snapshot.secondsToNext = info->timedStyle == TimedStyle::Interval
                                     ? intervalSecondsToNext(*info, snapshot.availableCount)
                                     : secondsToNextPeriod(*info);
    return snapshot;
}

RewardSnapshot TimedRewardManager::countToNextReward(TimedRewardId id, std::int32_t steps) {
    const TimedRewardInfo* info = findRule(id);
    if (!info) return {};
    const std::int32_t available = getAvailableRewardCount(*info);
    const std::int64_t left = std::int64_t{available} - steps;
    const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));

    if (info->timedStyle == TimedStyle::FixedHour) {
        // A period behind the latest write: nothing to take, and its stamp must not replace a later one.
        if (fixedHourBehind(*info)) return {0, secondsToNextPeriod(*info)};
        saveFixedHour(*info, count);
        return {count, left <= 0 ? secondsToNextPeriod(*info) : 0};
    }

    // A full counter restarts its timer from now: time spent at the cap earns nothing. Otherwise
    // the timer moves on by the steps taken, keeping the part of a step already waited.
    const auto stamp = readStamp(*info);
    const DateTime now = Clock::now();
    DateTime next = now;
    if (stamp && available < info->stepLimit) {
        const float hours = info->timedHourEachStep * static_cast<float>(steps);
        next = stamp->addSeconds(static_cast<double>(hours) * 3600.0);
    }
    stageStampNoEarlier(*info, next, stamp);
    saveCounter(*info, count);
    return {count, intervalSecondsToNext(*info, count)};
}

RewardSnapshot TimedRewardManager::clearRemainingReward(TimedRewardId id) {
    const TimedRewardInfo* info = findRule(id);
    if (!info) return {};
    if (info->timedStyle == TimedStyle::FixedHour) {
        if (!fixedHourBehind(*info)) saveFixedHour(*info, 0);
        return {0, secondsToNextPeriod(*info)};
    }
    stageStampNoEarlier(*info, Clock::now(), readStamp(*info));
    saveCounter(*info, 0);
    return {0, intervalSecondsToNext(*info, 0)};
}

std::int32_t TimedRewardManager::getStepLimitCount(std::span<const TimedRewardId> timedRewardIds) {
    std::int64_t sum = 0;
    for (TimedRewardId id : timedRewardIds)
        if (const TimedRewardInfo* info = getRewardInfo(id)) sum += info->stepLimit;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string TimedRewardManager::getDisplayTimedCycle(TimedCycle timedCycle) {
    switch (timedCycle) {
        case TimedCycle::Daily: return std::string(kDailyWord);
        case TimedCycle::Weekly: return std::string(kWeeklyWord);
    }
    return {};
}

std::string TimedRewardManager::getStringRewardLimitTimedCycle(TimedRewardId rewardId) {
    const TimedRewardInfo* info = findRule(rewardId);
    if (!info) return {};
    const std::int32_t available = getAvailableRewardCount(*info);
    return StringUtility::FormatString(kLimitFormat, getDisplayTimedCycle(info->timedCycle),
                                       available > 0 ? kAvailableMarker : kUnavailableMarker, available,
                                       info->stepLimit);
}

}  // namespace Quorin

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Helper/RewardSnapshot.h"
#include "AssetData/TimedRewardInfo.h"

namespace Quorin {

// Every per-day and per-week limit and every reward that accumulates over time, counted on the
// local clock (engine::Clock). Two kinds of counter:
// - FixedHour: stepLimit uses per day (starting timedHourEachStep hours after midnight) or per
//   Monday-to-Sunday week; a new period refills it.
// - Interval: one step every timedHourEachStep hours since a stored start time, at most stepLimit
//   held.
// The counters live only in the preference store (a stamp and a remaining count per id, under the
// id's value name); every call reads them afresh and every change is saved at once. Only the
// table of rules is kept in memory. Main thread only.
//
// The device clock may be set back and forward. Nothing is paid twice for it:
// - The latest moment any counter (or quest milestone) was written is kept. A day or week before
//   the one of that moment is closed: its counters hold nothing and count nothing, and no stamp
//   of a later period is replaced by an earlier one.
// - An interval counter's steps lie on one grid around its start time: with the clock before it,
//   every step begun back there comes off, and a timer restarted then keeps the later start.
// - The time to the next interval step is never more than one step.
//
// An id without a rule is a programming error: it is logged and reads as an empty snapshot,
// writing nothing.
class TimedRewardManager {
public:
    // Start-up, one frame after the stores' init: the table becomes the built-in rules followed by
    // the quests' rules in registry order (rebuilt, never doubled, when called again); then the
    // idle reward's timer starts on a fresh install.
    static void lateInit();

    // The first rule with that id; none when the table has none.
    static const TimedRewardInfo* getRewardInfo(TimedRewardId rewardId);
    static std::int32_t getAvailableRewardCount(const TimedRewardInfo& rewardInfo);
    // Computes secondsToNext when nothing is available or when asked to. For an interval counter
    // that holds less than its limit and has no timer yet, this starts the timer (saved).
    static RewardSnapshot getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming);
    // Takes `steps` off the available count, never below 0.
    static RewardSnapshot countToNextReward(TimedRewardId id, std::int32_t steps);
    // Available count 0; an interval counter's timer restarts from now.
    static RewardSnapshot clearRemainingReward(TimedRewardId id);

    // Sum of the step limits of the ids that have a rule.
    static std::int32_t getStepLimitCount(std::span<const TimedRewardId> timedRewardIds);
    // The daily or weekly word; empty for a number that is neither.
    static std::string getDisplayTimedCycle(TimedCycle timedCycle);
    // kLimitFormat filled with the cycle word, the availability marker, the available count and
    // the step limit.
    static std::string getStringRewardLimitTimedCycle(TimedRewardId rewardId);

    // Whether the clock is in a day (starting dayStartHours after midnight) or week before the one
    // of the latest write.
    static bool isPeriodClosed(TimedCycle cycle, float dayStartHours = 0);
    // Stages now as the latest write unless a later one is kept; the caller's save commits it
    // with what it wrote.
    static void noteWrite();

    // The built-in rules, in table order.
    static std::span<const TimedRewardInfo> builtInRules();

    // Saved keys: fixed once chosen.
    static constexpr std::string_view kStampKeyFormat = "TimedRewardStamp_{0}";
    static constexpr std::string_view kRemainingKeyFormat = "TimedRewardRemaining_{0}";
    static constexpr std::string_view kLatestWriteKey = "TimedRewardLatestWrite";
    static std::string stampKey(TimedRewardId id);
    static std::string remainingKey(TimedRewardId id);

    static constexpr std::string_view kDailyWord = "Daily";
    static constexpr std::string_view kWeeklyWord = "Weekly";
    static constexpr std::string_view kLimitFormat = "{0} limit: {1}{2}</color>/{3}";
    static constexpr std::string_view kAvailableMarker = "<color=#7CE85A>";
    static constexpr std::string_view kUnavailableMarker = "<color=#FF5A5A>";
};

}  // namespace Quorin

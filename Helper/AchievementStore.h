#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"

namespace Quorin {

// Achievement progress: one step counter and one claimed flag per achievement, in the preference
// store; every write is saved at once. Every achievement of a family (nights, days, heroes,
// monsters, reapers) shares the same count. Reads no asset. Main thread only.
class AchievementStore {
public:
    static std::int32_t getCurrentStep(AchievementId id);
    static void setStep(AchievementId id, std::int32_t value);
    // Counter + steps, held at the int range rather than wrapping.
    static void increaseStep(AchievementId id, std::int32_t steps);
    // Writes only a value above the current counter.
    static void setStepValidateHigher(AchievementId id, std::int32_t value);
    static bool isRewardClaimed(AchievementId id);
    static void setRewardClaimed(AchievementId id);

    // PassNight1 .. PassNight20 raised to `number`.
    static void setAchivementPassNight(std::int32_t number);
    // PassDay1 .. PassDay20 raised to `number`.
    static void setAchivementPassDay(std::int32_t number);
    // UnlockHero2 and UnlockHero5 + 1.
    static void setAchivementUnlockHero();
    // KillMonster500, KillMonster5000, KillMonster50000 + count.
    static void setAchivementKillMonster(std::int32_t count);
    // KillReaper10, KillReaper50, KillReaper100 + count.
    static void setAchivementKillReaper(std::int32_t count);

    // Schedules seedHeroCounters on the start-up object's routine, after this call returns.
    static void init();
    // Once per install: both hero counters become the number of owned heroes of the registry. The
    // seeded flag and the counters go into one commit, so a crash cannot leave the flag without
    // the counts. Without a registry or a live hero store nothing is written: it is tried again
    // at the next start.
    static void seedHeroCounters();

    // Saved keys: fixed once chosen.
    static constexpr std::string_view kStepKeyFormat = "AchievementStep_{0}";
    static constexpr std::string_view kClaimKeyFormat = "AchievementClaimed_{0}";
    static constexpr std::string_view kHeroSeededKey = "AchievementHeroSeeded";
    static std::string stepKey(AchievementId id);
    static std::string claimKey(AchievementId id);
};

}  // namespace Quorin

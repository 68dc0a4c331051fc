#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Framework/Utility/FormatCulture.h"

namespace Quorin {

// Fixed values of the battle.
class BattleConstants {
public:
    // Tuning integers in their authored order; only the named ones below are read.
    static constexpr std::array<std::int32_t, 13> kTuningIntegers = {3500, 10, 1800, 25, 5, 50, 5, 20, 2, 2, 3, 30, 100};

    // Object tags.
    static constexpr std::string_view kTagEnemy = "Enemy";
    static constexpr std::string_view kTagWall = "Wall";
    static constexpr std::string_view kTagHeroProjectile = "HeroProjectile";
    static constexpr std::string_view kTagFacing = "FacingC";

    static constexpr float kHpBarVisibleSeconds = 0.3f;
    static constexpr std::int32_t kAngle45 = 45;
    static constexpr float kOverLimitSeconds = 10;  // the enemy-limit budget
    static constexpr float kEnemyBaseSpeed = 0.84f;  // road units per second at game speed 1
    static constexpr float kShortFade = 0.3f;
    static constexpr std::int32_t kMaxSpellLevel = 6;

    // Price colours (rich-text colour values): affordable on the in-battle buy buttons; available
    // in popups; unaffordable or used up in both.
    static constexpr std::string_view kColorAffordable = "#FFFFFF";
    static constexpr std::string_view kColorAvailable = "#7CFC00";
    static constexpr std::string_view kColorUnaffordable = "#FF4040";

    // Set on first use, in their authored order; the sixth is the stage index from which the
    // attendance events open.
    static constexpr std::array<std::int32_t, 7> kFeatureIntegers = {0, 0, 2, 0, 2, 1, 3};
    static constexpr std::int32_t kAttendanceEventStageIndex = kFeatureIntegers[5];
    static constexpr std::int32_t kCumulativeRewardStageIndex = kFeatureIntegers[4];

    // The shared waits of timed routines, in engine seconds: countdown ticks; an enemy's return to
    // its pool after death.
    static constexpr double kWaitOneSecond = 1;
    static constexpr double kWaitHalfSecond = 0.5;

    // The game's one formatting culture (FormatCulture::fixed).
    static const FormatCulture& formatCulture() { return FormatCulture::fixed(); }
};

}  // namespace Quorin

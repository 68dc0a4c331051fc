#pragma once

#include "AssetData/BuffFormation.h"
#include "Framework/Utility/ValueFormation.h"
#include "Game/Values/OutOfBattleBuffs.h"

#include <string>
#include <string_view>

namespace Quorin {

// Effect texts of research nodes, ritual items and whole buff sets: one line per bonus, laid out
// by the growth format from a sign, the bonus name, the value and a percent mark.
class BuffTextBuilder {
public:
    // Plus sign for a value of 0 or more; the value shown is the absolute displayed value.
    static std::string getStringGrowthBuffEffect(const ValueFormation& valueFormation, std::string_view buffKey);
    // Empty for a buff type of 0 or less or above 10. The group of a group stat is not named.
    static std::string getStringBuffEffect(const BuffFormation& buffFormation, const BuffAffectedTarget& affectedTarget);
    // Every bonus of the set but the per-group stats, each line followed by a line break: flat
    // attack always, then attack fraction, start coins, coin gain, rerolls, class damage by class
    // and all-spell stats by stat when not 0. All-spell stats read as percentages.
    static std::string getStringBuffEffect(const OutOfBattleBuffs& buff);

    // Texts of the game. The growth format takes {0} sign, {1} bonus name, {2} value, {3} percent mark.
    static constexpr std::string_view kGrowthFormat = "{1} {0}{2}{3}";
    static constexpr std::string_view kPlusSign = "+";
    static constexpr std::string_view kMinusSign = "-";
    static constexpr std::string_view kPercentMark = "%";
    static constexpr std::string_view kLineBreak = "\n";
    static constexpr std::string_view kHeroAttackName = "Hero Attack";
    static constexpr std::string_view kStartCoinName = "Starting Coins";
    static constexpr std::string_view kCoinGainRateName = "Coin Gain";
    static constexpr std::string_view kRerollCountName = "Rerolls";
    static constexpr std::string_view kCritRateName = "Crit Rate";
    static constexpr std::string_view kCritDamageName = "Crit Damage";
    static constexpr std::string_view kClassDamageSuffix = " Damage";
};

}  // namespace Quorin

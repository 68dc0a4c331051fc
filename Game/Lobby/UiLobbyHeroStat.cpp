/*
 * Gets a hero's stats from grade and level alone and writes them into the bound texts, with the
 * critical rate and damage as percentages.
 */
#include "Game/Lobby/UiLobbyHeroStat.h"

#include <string>

#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

// An unbound text is skipped, so a layout may leave out some of the stats.
void put(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->text = std::move(value);
}

// The stat is a fraction: 0.25 goes to the formatter as 25, and the format adds the percent sign.
std::string percent(float fraction) {
    return StringUtility::FormatString(UiLobbyHeroStat::kPercentFormat, NumberFormatter::formatNumberPointFirst(fraction * 100.0));
}

}  // namespace

void UiLobbyHeroStat::simulate(HeroGrade grade, std::int32_t level) {
    showLevel(level);
    const HeroStat stat = HeroManager::getHeroStat(grade, level);
    put(textAttack, NumberFormatter::formatNumber(stat.attack));
    put(textCritRate, percent(stat.critRate));
    put(textCritDamage, percent(stat.critDamage));
    put(textReroll, NumberFormatter::formatNumber(static_cast<int>(stat.rerollCount)));
    put(textStartCoin, NumberFormatter::formatNumber(static_cast<int>(stat.startCoin)));
}

}  // namespace Quorin

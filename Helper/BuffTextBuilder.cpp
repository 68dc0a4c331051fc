/*
 * Turns buff values into display text. The overload for OutOfBattleBuffs wraps each total in a
 * BuffFormation and passes it to the overload for a single buff, which picks the name and leaves
 * sign, number and percent mark to getStringGrowthBuffEffect. Totals of zero are left out, except
 * the flat hero attack.
 */
#include "Helper/BuffTextBuilder.h"

#include "Framework/Utility/StringUtility.h"
#include "Helper/SpellCatalog.h"

#include <cmath>

namespace Quorin {

std::string BuffTextBuilder::getStringGrowthBuffEffect(const ValueFormation& valueFormation, std::string_view buffKey) {
    const std::string_view sign = valueFormation.value >= 0 ? kPlusSign : kMinusSign;
    // The sign is printed separately, so the number loses its own; otherwise a negative buff would
    // show two. Zero takes the plus sign.
    const float shown = std::fabs(valueFormation.displayedValue());
    const std::string_view percent = valueFormation.isPercentage ? kPercentMark : std::string_view();
    return StringUtility::FormatString(kGrowthFormat, sign, buffKey, shown, percent);
}

std::string BuffTextBuilder::getStringBuffEffect(const BuffFormation& buffFormation,
                                                 const BuffAffectedTarget& affectedTarget) {
    std::string name;
    switch (buffFormation.buffType) {
    case BuffType::HeroAttackValue:
    case BuffType::HeroAttackBuff: name = kHeroAttackName; break;
    case BuffType::StartCoin: name = kStartCoinName; break;
    case BuffType::CoinGainRate: name = kCoinGainRateName; break;
    case BuffType::RerollCount: name = kRerollCountName; break;
    case BuffType::CritRate: name = kCritRateName; break;
    case BuffType::CritDamage: name = kCritDamageName; break;
    case BuffType::ClassDamage:
        name = SpellCatalog::getSpellClassName(affectedTarget.affectedClass) + std::string(kClassDamageSuffix);
        break;
    case BuffType::SpellGroupStat:
    case BuffType::SpellStat: name = SpellCatalog::getSpellStatName(affectedTarget.affectedStat); break;
    case BuffType::None:
    // A type without a name gives an empty text, not a line with a blank name.
    default: return {};
    }
    return getStringGrowthBuffEffect(buffFormation.buffValue, name);
}

std::string BuffTextBuilder::getStringBuffEffect(const OutOfBattleBuffs& buff) {
    std::string out;
    // Enough for the buffs whose name does not depend on a target. Class damage and spell stats
    // fill in their own below.
    const BuffAffectedTarget noTarget;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += kLineBreak;
    };

    // Written even at 0, so the result has at least this line.
    line(getStringBuffEffect(BuffFormation(BuffType::HeroAttackValue, buff.heroAttack().value(), false), noTarget));
    // Has the same name as the line above; the percentage flag is what tells the two apart.
    if (buff.heroAttack().buff() != 0)
        line(getStringBuffEffect(BuffFormation(BuffType::HeroAttackBuff, buff.heroAttack().buff(), true), noTarget));
    if (buff.startCoinBuff().value() != 0)
        line(getStringBuffEffect(
            BuffFormation(BuffType::StartCoin, static_cast<float>(buff.startCoinBuff().value()), false), noTarget));
    if (buff.startCoinBuff().acquisitionBuff() != 0)
        line(getStringBuffEffect(BuffFormation(BuffType::CoinGainRate, buff.startCoinBuff().acquisitionBuff(), true),
                                 noTarget));
    if (buff.rerollCountBuff().value() != 0)
        line(getStringBuffEffect(
            BuffFormation(BuffType::RerollCount, static_cast<float>(buff.rerollCountBuff().value()), false), noTarget));

    for (const SpellClass spellClass : {SpellClass::Magic, SpellClass::Chaos, SpellClass::Nature, SpellClass::Physic}) {
        // Checked first because at() below needs an entry for the class.
        if (!buff.classDamage().hasValuedBuff(spellClass)) continue;
        BuffAffectedTarget target;
        target.affectedClass = spellClass;
        line(getStringBuffEffect(
            BuffFormation(BuffType::ClassDamage, buff.classDamage().mapClassDamage().at(spellClass), true), target));
    }

    // Walks the enum by number with both ends included, so the lines follow the enum's order. A
    // stat placed outside Damage to DamageInterval would not be listed.
    for (int n = static_cast<int>(SpellStatType::Damage); n <= static_cast<int>(SpellStatType::DamageInterval); ++n) {
        const auto stat = static_cast<SpellStatType>(n);
        const float value = buff.spellStat().stat().getValue(stat);
        if (value == 0) continue;
        BuffAffectedTarget target;
        target.affectedStat = stat;
        line(getStringBuffEffect(BuffFormation(BuffType::SpellStat, value, true), target));
    }
    return out;
}

}  // namespace Quorin

/*
 * Merges two sets of starting bonuses part by part, leaving each part's own addBuff to decide how
 * its values combine.
 */
#include "Game/Values/OutOfBattleBuffs.h"

namespace Quorin {

OutOfBattleBuffs& OutOfBattleBuffs::addBuff(const OutOfBattleBuffs& from) {
    groupStat_.addBuff(from.groupStat_);
    classDamage_.addBuff(from.classDamage_);
    heroAttack_.addBuff(from.heroAttack_);
    startCoinBuff_.addBuff(from.startCoinBuff_);
    rerollCountBuff_.addBuff(from.rerollCountBuff_);
    spellStat_.addBuff(from.spellStat_);
    return *this;
}

}  // namespace Quorin

/*
 * Merges bonuses group by group, starting groups missing here from zero.
 */
#include "Game/Values/SpellGroupStatModifier.h"

namespace Quorin {

void SpellGroupStatModifier::addBuff(const SpellGroupStatModifier& from) {
    for (const auto& [group, stat] : from.mapGroupStat_) pullStatBuff(group).addBuff(stat);
}

}  // namespace Quorin

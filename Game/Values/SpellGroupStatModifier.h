#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Game/Values/SpellStat.h"

#include <map>

namespace Quorin {

// Stat bonuses for the spells of one group. A missing group counts as all zeros.
class SpellGroupStatModifier {
public:
    const std::map<SpellGroup, SpellStat>& mapGroupStat() const { return mapGroupStat_; }

    // The group's stat, created at zero and kept when absent. The reference stays valid as
    // further groups are added.
    SpellStat& pullStatBuff(SpellGroup spellGroup) { return mapGroupStat_[spellGroup]; }
    // Every group of `from` into this one's, field by field (SpellStat::addBuff).
    void addBuff(const SpellGroupStatModifier& from);

private:
    std::map<SpellGroup, SpellStat> mapGroupStat_;
};

}  // namespace Quorin

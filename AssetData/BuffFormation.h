#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/ValueFormation.h"

namespace Quorin {

// One bonus of a research node or a ritual item: its kind and its value.
struct BuffFormation {
    BuffType buffType = BuffType::None;
    ValueFormation buffValue;

    BuffFormation() = default;
    BuffFormation(BuffType buffType, ValueFormation buffValue) : buffType(buffType), buffValue(buffValue) {}
    BuffFormation(BuffType buffType, float value, bool isPercentage)
        : buffType(buffType), buffValue(value, isPercentage) {}
};

// What a bonus touches: the class for ClassDamage, the group and stat for SpellGroupStat, the stat
// for SpellStat.
struct BuffAffectedTarget {
    SpellClass affectedClass = SpellClass::None;
    SpellGroup affectedGroup = SpellGroup::None;
    SpellStatType affectedStat = SpellStatType::None;
};

}  // namespace Quorin

#pragma once

#include <cstdint>

#include "AssetData/Vocabulary/EnumNames.h"

namespace Quorin {

// What a status effect does to an enemy. Spells apply Slow, Stun, Freeze and Knockback; Poison
// and Burn are named for completeness and applied by nothing.
enum class EffectType : std::int32_t {
    None = 0,
    Poison = 1,
    Slow = 2,
    Burn = 3,
    Stun = 4,
    Freeze = 5,
    Knockback = 6,
};

template <>
struct EnumTable<EffectType> {
    static constexpr std::string_view typeName = "EffectType";
    static constexpr EnumEntry<EffectType> entries[] = {
        {EffectType::None, "None"},   {EffectType::Poison, "Poison"}, {EffectType::Slow, "Slow"},
        {EffectType::Burn, "Burn"},   {EffectType::Stun, "Stun"},     {EffectType::Freeze, "Freeze"},
        {EffectType::Knockback, "Knockback"},
    };
};

}  // namespace Quorin

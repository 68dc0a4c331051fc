/*
 * Builds up one hit's damage in a single shared record: make() starts it, the chained setters add
 * fractions, and damage() computes the result on demand without changing anything.
 */
#include "Game/Values/HitDamage.h"

#include "Engine/Saturate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorin {

HitDamage& HitDamage::make(float baseDamage, SpellClass spellClass) {
    static HitDamage shared;
    // Every field is reset because the record still holds the previous hit.
    shared.baseDamage_ = baseDamage;
    shared.spellClass_ = spellClass;
    shared.isCrit_ = false;
    shared.damageBuffSkill_ = 0;
    shared.damageBuffCrit_ = 0;
    shared.damageBuffMonster_ = 0;
    return shared;
}

HitDamage& HitDamage::setIsCritical(bool isCrit) {
    isCrit_ = isCrit;
    return *this;
}

HitDamage& HitDamage::updateDamageBuffSkill(float amount) {
    damageBuffSkill_ += amount;
    return *this;
}

HitDamage& HitDamage::updateDamageBuffCrit(float amount) {
    damageBuffCrit_ += amount;
    return *this;
}

HitDamage& HitDamage::updateDamageBuffMonster(float amount) {
    damageBuffMonster_ += amount;
    return *this;
}

int HitDamage::damage() const {
    // The crit fraction counts only when the flag is set, so setters may run in any order. Base 10
    // with skill 0.25 gives 12.5, hence 12.
    const float crit = isCrit_ ? 1.0f + damageBuffCrit_ : 1.0f;
    const float product = baseDamage_ * (1.0f + damageBuffSkill_) * crit * (1.0f + damageBuffMonster_);
    // Fractions below -1 (stacked curses) would turn a hit into healing.
    return std::max(0, engine::saturatingCast<int>(product));
}

}  // namespace Quorin

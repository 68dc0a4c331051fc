/*
 * Keeps a running sum of damage fractions per spell class, where opposite bonuses can cancel to an
 * entry of 0.
 */
#include "Game/Values/SpellClassDamageModifier.h"

namespace Quorin {

void SpellClassDamageModifier::update(SpellClass spellClass, float value) {
    mapClassDamage_[spellClass] += value;
}

void SpellClassDamageModifier::addBuff(const SpellClassDamageModifier& from) {
    for (const auto& [spellClass, value] : from.mapClassDamage_) update(spellClass, value);
}

bool SpellClassDamageModifier::hasValuedBuff(SpellClass spellClass) const {
    // Uses find because operator[] would create an entry.
    const auto it = mapClassDamage_.find(spellClass);
    return it != mapClassDamage_.end() && it->second != 0;
}

}  // namespace Quorin

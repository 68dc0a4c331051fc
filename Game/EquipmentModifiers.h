/*
 * Owns three modifier values and hands each out by reference, writable through a non-const
 * container and read-only through a const one. Changes made through a reference land in the
 * container itself, so a reference must not outlive it.
 */
#pragma once

#include "Game/Values/HeroAttackModifier.h"
#include "Game/Values/SpellClassDamageModifier.h"
#include "Game/Values/SpellStatModifier.h"

namespace Quorin {

// The player's container for equipment and class runes.
class EquipmentModifiers {
public:
    SpellStatModifier& spellStat() { return spellStat_; }
    const SpellStatModifier& spellStat() const { return spellStat_; }
    SpellClassDamageModifier& classDamage() { return classDamage_; }
    const SpellClassDamageModifier& classDamage() const { return classDamage_; }
    HeroAttackModifier& heroAttack() { return heroAttack_; }
    const HeroAttackModifier& heroAttack() const { return heroAttack_; }

private:
    SpellStatModifier spellStat_;
    SpellClassDamageModifier classDamage_;
    HeroAttackModifier heroAttack_;
};

}  // namespace Quorin

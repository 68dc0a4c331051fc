#pragma once

#include "Game/EnemyModifiers.h"
#include "Game/HeroAttackModifier.h"
#include "Game/SpellClassDamageModifier.h"
#include "Game/SpellStatModifier.h"

namespace Quorin {

// The player's container for wave bonuses, fate cards and curses (a curse adds a negative).
class WaveBonusModifiers {
public:
    SpellStatModifier& spellStat() { return spellStat_; }
    const SpellStatModifier& spellStat() const { return spellStat_; }
    SpellClassDamageModifier& classDamage() { return classDamage_; }
    const SpellClassDamageModifier& classDamage() const { return classDamage_; }
    HeroAttackModifier& heroAttack() { return heroAttack_; }
    const HeroAttackModifier& heroAttack() const { return heroAttack_; }
    EnemyModifiers& monsterBuff() { return monsterBuff_; }
    const EnemyModifiers& monsterBuff() const { return monsterBuff_; }

private:
    SpellStatModifier spellStat_;
    SpellClassDamageModifier classDamage_;
    HeroAttackModifier heroAttack_;
    EnemyModifiers monsterBuff_;
};

}  // namespace Quorin

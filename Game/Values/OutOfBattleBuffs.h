#pragma once

#include "Game/Values/HeroAttackModifier.h"
#include "Game/Values/RerollCountModifier.h"
#include "Game/Values/SpellClassDamageModifier.h"
#include "Game/Values/SpellGroupStatModifier.h"
#include "Game/Values/SpellStatModifier.h"
#include "Game/Values/StartingCoinModifier.h"

namespace Quorin {

// The bonuses a battle starts with: relics, collections, the tower and research, each built as
// one of these by its store and summed by the game session. Fixed for the battle once built.
class OutOfBattleBuffs {
public:
    SpellGroupStatModifier& groupStat() { return groupStat_; }
    const SpellGroupStatModifier& groupStat() const { return groupStat_; }
    SpellClassDamageModifier& classDamage() { return classDamage_; }
    const SpellClassDamageModifier& classDamage() const { return classDamage_; }
    HeroAttackModifier& heroAttack() { return heroAttack_; }
    const HeroAttackModifier& heroAttack() const { return heroAttack_; }
    StartingCoinModifier& startCoinBuff() { return startCoinBuff_; }
    const StartingCoinModifier& startCoinBuff() const { return startCoinBuff_; }
    RerollCountModifier& rerollCountBuff() { return rerollCountBuff_; }
    const RerollCountModifier& rerollCountBuff() const { return rerollCountBuff_; }
    SpellStatModifier& spellStat() { return spellStat_; }
    const SpellStatModifier& spellStat() const { return spellStat_; }

    void setGroupStat(const SpellGroupStatModifier& v) { groupStat_ = v; }
    void setClassDamage(const SpellClassDamageModifier& v) { classDamage_ = v; }
    void setHeroAttack(const HeroAttackModifier& v) { heroAttack_ = v; }
    void setStartCoinBuff(const StartingCoinModifier& v) { startCoinBuff_ = v; }
    void setRerollCountBuff(const RerollCountModifier& v) { rerollCountBuff_ = v; }
    void setSpellStat(const SpellStatModifier& v) { spellStat_ = v; }

    // Adds each part of `from` into this one's and returns this, so sums chain. Damage intervals
    // are never summed. Adding an object to itself doubles it.
    OutOfBattleBuffs& addBuff(const OutOfBattleBuffs& from);

private:
    SpellGroupStatModifier groupStat_;
    SpellClassDamageModifier classDamage_;
    HeroAttackModifier heroAttack_;
    StartingCoinModifier startCoinBuff_;
    RerollCountModifier rerollCountBuff_;
    SpellStatModifier spellStat_;
};

}  // namespace Quorin

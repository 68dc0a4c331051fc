#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"

namespace Quorin {

// The damage of one hit, as a spell director builds it and an enemy takes it. There is one
// record for the whole program: make() refills it, so hits allocate nothing, and a hit must be
// consumed (taken and shown) before the next make(). Main thread only.
class HitDamage {
public:
    // Refills the shared record: the base and class set, not critical, every fraction 0.
    static HitDamage& make(float baseDamage, SpellClass spellClass);

    HitDamage& setIsCritical(bool isCrit);
    HitDamage& updateDamageBuffSkill(float amount);
    HitDamage& updateDamageBuffCrit(float amount);
    HitDamage& updateDamageBuffMonster(float amount);

    // base × (1 + skill) × (1 + crit, when critical) × (1 + monster) in single precision,
    // truncated toward zero and held to 0 .. the int maximum (NaN counts 0): a hit never heals.
    int damage() const;

    float baseDamage() const { return baseDamage_; }
    float damageBuffSkill() const { return damageBuffSkill_; }
    float damageBuffCrit() const { return damageBuffCrit_; }
    float damageBuffMonster() const { return damageBuffMonster_; }
    SpellClass spellClass() const { return spellClass_; }
    bool isCrit() const { return isCrit_; }

    HitDamage(const HitDamage&) = delete;
    HitDamage& operator=(const HitDamage&) = delete;

private:
    HitDamage() = default;

    float baseDamage_ = 0;
    float damageBuffSkill_ = 0;
    float damageBuffCrit_ = 0;
    float damageBuffMonster_ = 0;
    SpellClass spellClass_ = SpellClass::None;
    bool isCrit_ = false;
};

}  // namespace Quorin

#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/ValueFormation.h"
#include "Game/Values/SpellStat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorin {

// A level upgrade of a spell (element i of its list leads to level i + 1) or, with no spell id,
// a spell training.
struct SpellUpgradeAsset {
    std::int32_t id = 0;
    GradeColor grade = GradeColor::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string displayName;
    std::string description;
    float value1 = 0;
    float value2 = 0;
    float value3 = 0;
    std::vector<ValueFormation> listValue;
    SpellStat spellStat;

    // Not authored: the spell catalog sets it on every upgrade of a spell at start-up.
    SpellId spellId() const { return spellId_; }
    void setSpellId(SpellId id) { spellId_ = id; }

private:
    SpellId spellId_ = SpellId::None;
};

struct SpellAsset {
    SpellId spellId = SpellId::None;
    SpellGroup spellGroup = SpellGroup::None;
    SpellClass spellClass = SpellClass::None;
    bool isExclusive = false;  // a hero's exclusive spell
    std::string displayName;
    std::string description;
    std::string icon;           // resource name
    std::string iconAwakening;  // resource name of the awakened form's icon
    std::vector<SpellUpgradeAsset> listUpgradeAsset;
};

struct SpellClassAsset {};

// The explosion a spell's template carries.
struct SpellExplosionTemplate {
    float radius = 1;                 // collider radius at range 1 (the range scales it)
    float delayToEnableCollider = 0;  // seconds after launch
};

// How a spell's battle template is put together: its pools, its shots' collider and, when it has
// one, its explosion.
struct SpellTemplateAsset {
    SpellId spellId = SpellId::None;
    bool explodeOnProjectileHit = false;  // a shot touching an enemy spawns the explosion instead
    std::int32_t poolSize = 8;            // copies made ahead in each pool
    float projectileRadius = 0.25f;       // collider radius of a shot
    float strikeDelay = 0;                // seconds before a strike's trigger comes on (shots that are strikes)
    float spinDegrees = 0;                // a shot's picture spins this many degrees a second of battle time (0: still)
    bool hasExplosion = false;
    SpellExplosionTemplate explosion;
};

// A spell a test battle starts with.
struct TestSpellId {
    SpellId spellId = SpellId::None;
    std::int32_t level = 1;
};

}  // namespace Quorin

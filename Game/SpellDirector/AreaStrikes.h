#pragma once

#include <limits>

#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

// Spells that act on a place: fields that sit still and hit in trigger pulses, bombs that burst
// where they lie when their time runs out, and strikes that come down as timed explosions.

// Every shot on the road at a uniform random fraction of its length, drawn anew per shot: the
// black hole, the bombs, the shooting star and the skull meteor.
class RoadPointSpellDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// Every shot under the first listed enemy, or at the road's start with none (the hellfire and
// the fields derived from it).
class HellfireDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// Every shot on a random listed enemy (kept as currentEnemy), or on a random road point with none.
class ThunderCallingDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// A still field on the road whose trigger pulses every value1 seconds (three steps on each
// time). The pulse counter starts at 0 each launch, with the trigger off; the pulse time carries
// over from the object's earlier life.
class PulsedFieldProjectile : public SpellProjectile {
public:
    engine::Handle<engine::SceneObject> colliderPulse;  // the trigger object

    void onGameFrame() override;
    const TriggerPulse& pulse() const { return pulse_; }

protected:
    void onLaunch() override;

    TriggerPulse pulse_;
};

// Each hit slows for 0.5 s by value2, or by 0.9 when trained to.
class BlackHoleProjectile : public PulsedFieldProjectile {
public:
    static constexpr float kStrongSlow = 0.9f;
    static constexpr float kSlowSeconds = 0.5f;

protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Trained to, each hit also slows by 0.3 for 2 s. The hellfire and the lava field.
class HellfireProjectile : public PulsedFieldProjectile {
public:
    static constexpr float kTrainedSlow = 0.3f;
    static constexpr float kTrainedSlowSeconds = 2;

protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// The hellfire's field that also slows by value2 for value3 seconds.
class IceFieldProjectile : public HellfireProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Lies where it was placed and, at the step its life runs out, bursts there with an explosion of
// its director's explosion pool. A bomb ended earlier (a hit that used up its penetration) does
// not burst.
class BombProjectile : public SpellProjectile {
public:
    void onGameFrame() override;
    engine::Vector3 launchPosition() const { return launchPosition_; }

protected:
    void onLaunch() override;

    engine::Vector3 launchPosition_{};
};

// The shooting star's strike: its hit stuns for the trained time (0 without training: the stun
// ends at the enemy's next effect update).
class ShootingStarProjectile : public SpellExplosion {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// A strike that hits value1 times: its trigger comes on for three steps at a time, the switch-ons
// at least 0.1 s apart and each only after the last window closed. The thunder calling and the
// dragon spark.
class ThunderCallingProjectile : public SpellExplosion {
public:
    static constexpr float kStrikeGap = 0.1f;

    void setData(SpellDirector* spellDirector, std::int32_t projectileIndex) override;
    void onGameFrame() override;
    std::int32_t strikeCount() const { return strikeCount_; }

protected:
    float nextStrikeTime_ = std::numeric_limits<float>::lowest();
    std::int32_t strikeCount_ = 0;
};

// The awakened dragon spark: each hit also stuns for value2 seconds.
class DragonSparkProjectileAwakened : public ThunderCallingProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

}  // namespace Quorin

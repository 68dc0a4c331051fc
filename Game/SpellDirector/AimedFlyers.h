#pragma once

#include "Game/SpellDirector/ProjectileModel.h"

namespace Quorin {

// Aimed flyers and fans: every director is a plain centre-point director; the shots differ in
// their launch direction and in what a hit does after its damage.

// Stuns for value1 + the training's stun time, unless trained not to stun (the energy ball and
// everything derived from it: the cat ball and both awakened forms).
class EnergyBallProjectile : public FlyStraightProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Stuns for the training's fireball stun time (0 without it): the fireball, the super fireball,
// the chaos bolt and their awakened forms.
class FireballProjectile : public FlyStraightProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Trained to slow: always slows (0.4 for 2 s), never freezes. Otherwise freezes for 1 s when a
// uniform draw is below value1.
class IceBoltProjectile : public FlyStraightProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// A fan around the bearing of the first listed enemy: shot i leaves at k × stepDegrees, k = i −
// (count − 1) / 2 (integer division), with its up axis along its flight. The awakened magic arrow
// (5°) and the awakened sword wind (27.5°).
class FanProjectile : public SpellProjectile {
public:
    float stepDegrees = 5;

    void onGameFrame() override;

protected:
    void onLaunch() override;
};

// An axe: the vector to the target, not normalised, turned by 0, +25, −25, +50, −50, … degrees
// by shot index, so it reaches the target's launch-time position after 1 / speed seconds and
// flies on past it.
class AxeProjectile : public SpellProjectile {
public:
    static constexpr float kStepDegrees = 25;

    void onGameFrame() override;
    // The angle of shot i.
    static float angleOf(std::int32_t projectileIndex);

protected:
    void onLaunch() override;
    engine::Vector3 targetVector_{};
};

// The awakened axes: the same vector turned by i × 360 / the unrounded count, a full circle that
// starts at the target's bearing.
class AxeProjectileAwakened : public AxeProjectile {
protected:
    void onLaunch() override;
};

}  // namespace Quorin

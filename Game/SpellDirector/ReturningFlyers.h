#pragma once

#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

// The boomerang, shuriken and cross knife: exactly one shot when trained so, whatever the count
// stats say.
class BoomerangDirector : public CenterPointSpellDirector {
protected:
    float getProjectileCountBase() override;
};

// A returning blade: the vector to the first listed enemy (the road's start with none), not
// normalised, turned by 0, +15, −15, +30, −30, … degrees by shot index, so it reaches the
// target's launch-time position after 1 / speed seconds. After half its life it turns back along
// the same line and ends when it comes within 0.1 of the shooting point (at the latest when its
// life runs out). Trained so, a hit slows by 0.3 for 0.5 s.
class BoomerangProjectile : public SpellProjectile {
public:
    static constexpr float kStepDegrees = 15;
    static constexpr float kHomeRadius = 0.1f;

    void onGameFrame() override;
    static float angleOf(std::int32_t projectileIndex);
    bool hasTurned() const { return hasTurned_; }
    float turnTime() const { return turnTime_; }

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;

    float turnTime_ = 0;
    bool hasTurned_ = false;
};

}  // namespace Quorin

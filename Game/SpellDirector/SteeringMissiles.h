#pragma once

#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

// Each attack draws one road point (a fraction of the road) that all its missiles aim at.
class MissileDirector : public CenterPointSpellDirector {
public:
    float basePercentPosition() const { return basePercentPosition_; }

protected:
    void coroutineAttack(AttackInfo& attackInfo) override;

private:
    float basePercentPosition_ = 0;
};

// A missile flies along its nose (its up axis) and steers toward an assigned direction: the
// direction to the attack's road point turned by i × 360 / count degrees. Its trigger stays off
// for the first 0.5 s of flight; it explodes once at the first step with less than 0.2 s of life.
class MissileProjectile : public SpellProjectile {
public:
    static constexpr float kArmingSeconds = 0.5f;
    static constexpr float kExplodeBeforeEnd = 0.2f;

    engine::Handle<engine::SceneObject> colliderMissile;
    float turnSpeed = 100;  // degrees per second at full turn

    void onGameFrame() override;
    float turn() const { return turn_; }
    bool hasExploded() const { return hasExploded_; }

protected:
    void onLaunch() override;
    // Turn toward `direction`, fly on along the nose, arm after the arming time.
    void steer();
    // Whether this missile explodes before its end.
    virtual bool explodes() const { return true; }

    float turn_ = 0;
    float launchTime_ = 0;
    bool hasExploded_ = false;
};

// The same flight without the explosion.
class MagicMissileProjectile : public MissileProjectile {
protected:
    bool explodes() const override { return false; }
};

// Leaves along up turned by i × 360 / count, and after 0.4 s of flight re-aims at the first
// listed enemy at most twice a second, turning at 250° per second at full turn; between re-aims
// (and with no enemy listed) it keeps the last turn rate.
class MagicMissileProjectileAwakened : public SpellProjectile {
public:
    static constexpr float kSteerAfter = 0.4f;
    static constexpr float kRetargetEvery = 0.5f;

    engine::Handle<engine::SceneObject> colliderMissile;
    float turnSpeed = 250;

    void onGameFrame() override;
    float turn() const { return turn_; }

protected:
    void onLaunch() override;

    float turn_ = 0;
    float launchTime_ = 0;
    float retargetTime_ = 0;
};

}  // namespace Quorin

#pragma once

#include "Engine/KeyframeCurve.h"
#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace engine {
class SkeletonAnimation;
}

namespace Quorin {

// A dragon companion that turns steadily, 36° per second, from the moment its director exists
// (between attacks too), and fires every shot from the shooting point along its facing: world up
// (the baby dragon, turning clockwise) or world down (the chaos dragon, counter-clockwise) turned
// by the angle. Its count buff is the training's dragon count buff.
class DragonDirector : public CenterPointSpellDirector {
public:
    static constexpr float kTurnDegreesPerSecond = 36;
    static constexpr const char* kAwakenedSkin = "awakened";

    // The companion's picture and its skeleton (optional).
    engine::Handle<engine::SceneObject> dragonTransform;
    engine::Handle<engine::SkeletonAnimation> dragonSkeletal;

    // Set up at level 6 or above, the companion wears its awakened skin; a later level-up keeps
    // the skin it has.
    void setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level) override;
    void onGameFrame() override;

    float projectileDirectionAngle() const { return projectileDirectionAngle_; }
    // A shot's launch direction now.
    engine::Vector3 launchDirection() const;
    // The companion's x scale for an angle: it faces the way its shots go.
    virtual float facingScaleX(float angle) const = 0;

protected:
    // Degrees per second (negative: clockwise).
    virtual float turnRate() const = 0;
    virtual engine::Vector3 baseDirection() const = 0;

    float projectileDirectionAngle_ = 0;
};

class BabyDragonDirector : public DragonDirector {
public:
    float facingScaleX(float angle) const override;

protected:
    float getProjectileCountBuff() override;
    float turnRate() const override { return -kTurnDegreesPerSecond; }
    engine::Vector3 baseDirection() const override { return {0, 1, 0}; }
};

class ChaosBabyDragonDirector : public DragonDirector {
public:
    float facingScaleX(float angle) const override;

protected:
    float getProjectileCountBuff() override;
    float turnRate() const override { return kTurnDegreesPerSecond; }
    engine::Vector3 baseDirection() const override { return {0, -1, 0}; }
};

// A dragon's shot: leaves along its director's facing with its up axis turned to it and flies
// straight.
class DragonProjectile : public SpellProjectile {
public:
    void onGameFrame() override;

protected:
    void onLaunch() override;
};

// Never critical when trained so; its template holds the clouds' growth curve.
class PoisonCloudDirector : public CenterPointSpellDirector {
public:
    // Scale over normalised growth time (0 to 1 over the first 2 s).
    engine::KeyframeCurve scaleUpCurve = engine::KeyframeCurve::linear(0, 0, 1, 1);

protected:
    float computeCritRate() override;
};

// A slow straight flyer that grows from nothing along its director's curve over 2 s and hits in
// trigger pulses at value1 + the training's pulse delay; each hit slows by value2 × (1 + the
// training's slow buff) for value3 seconds.
class PoisonCloudProjectile : public FlyStraightProjectile {
public:
    static constexpr float kGrowSeconds = 2;

    engine::Handle<engine::SceneObject> colliderPoison;

    void onGameFrame() override;
    float growTime() const { return growTime_; }

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;

    float growTime_ = 0;
    TriggerPulse pulse_;
    const engine::KeyframeCurve* curve_ = nullptr;
};

}  // namespace Quorin

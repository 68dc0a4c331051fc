#pragma once

#include <cstdint>
#include <limits>

#include "Engine/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Vector.h"
#include "Framework/Utility/SoundBuilder.h"

namespace engine {
class Collider2D;
class ParticleEffect;
}

namespace Quorin {

class Enemy;
class HitDamage;
class Player;
class SpellDirector;

// Everything a spell puts on the field: tied to the director that fired it and to its shot index,
// its life counted down on the battle clock, sized by the spell's range, with one critical roll
// per launch shared by all its hits. A collider tagged as an enemy that enters its trigger is a
// hit on that enemy.
//
// Life: pulled from a pool by the director, then setData starts it. The director steps it once
// per battle step while it is enabled. A lifetime of 0 or less at the start of a step ends it (a
// launch with no duration never lives on); otherwise the step is taken off and it ends when
// nothing is left.
class ProjectileModel : public engine::Component {
public:
    static constexpr std::size_t kNotTicking = std::numeric_limits<std::size_t>::max();

    // Template fields.
    engine::Handle<engine::SceneObject> scaler;  // the part scaled by the range; none: nothing scales
    SoundBuilder releaseSound;

    // The one entry point, right after the object is pulled and activated.
    virtual void setData(SpellDirector* spellDirector, std::int32_t projectileIndex);
    virtual void onHitEnemy(Enemy& enemy);
    // Once per battle step while enabled (stepped by its director).
    virtual void onGameFrame();

    SpellDirector* spellDirector() const { return spellDirector_.get(); }
    std::int32_t projectileIndex() const { return projectileIndex_; }
    float lifetime() const { return lifetime_; }
    bool isCritHit() const { return isCritHit_; }
    engine::Vector3 direction() const { return direction_; }
    // Whether its object is active (a hit on an inactive object is dropped).
    bool isLive() const { return owner() && owner()->activeInHierarchy(); }

protected:
    friend class SpellDirector;

    virtual float getLifetime() = 0;
    virtual void despawn() = 0;
    // The base deals the hit and nothing else; families add effects.
    virtual void applyDamage(Enemy& enemy, HitDamage& damage);
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onDisable() override;

    Player* player() const;
    // Moves by a world offset; through the local position when the parent is plain (cheaper).
    void translateWorld(engine::Vector3 delta);
    // The z angle in the world, and setting it.
    float worldAngle() const;
    void setWorldAngle(float degrees);
    // The up axis in the world.
    engine::Vector3 worldUp() const;

    engine::Vector3 direction_{};
    float lifetime_ = 0;
    std::int32_t projectileIndex_ = 0;
    bool isCritHit_ = false;
    engine::Handle<engine::AudioSource> loopingSource_;

private:
    engine::Handle<SpellDirector> spellDirector_;
    std::size_t tickSlot_ = kNotTicking;
};

// A flying or travelling shot: passes through `penetration` enemies and ends at the next hit
// (below 0: never ends on hits), or spawns an explosion where it touches an enemy when its
// director explodes on hit (then it deals no damage itself and still uses up one penetration).
class SpellProjectile : public ProjectileModel {
public:
    void setData(SpellDirector* spellDirector, std::int32_t projectileIndex) override;
    void onHitEnemy(Enemy& enemy) override;
    std::int32_t penetrationLeft() const { return penetrationLeft_; }

protected:
    float getLifetime() override;
    // Back into the director's projectile pool (deactivated), local position zero, no life left.
    void despawn() override;
    virtual void spawnExplosion(engine::Vector3 position);
    virtual void onLaunch() {}
    virtual void consumePenetration(Enemy& enemy);

    engine::Vector3 shootingPointPosition() const;
    // Where a shot aims: the centre of the first listed enemy, or the road's start with none.
    engine::Vector3 firstEnemyTarget() const;
    // Moves by direction × projectile speed × the battle step, in world space.
    void moveAlongDirection();

    std::int32_t penetrationLeft_ = 0;
};

// A timed strike: its trigger is off at launch, goes on at the first step at which
// delayToEnableCollider has passed, and goes off after three steps, never again in this life.
// Its particle effect is simulated to the explosion's age on the battle clock.
class SpellExplosion : public ProjectileModel {
public:
    static constexpr std::int32_t kColliderTicks = 3;

    engine::Handle<engine::SceneObject> colliderTrigger;
    engine::Handle<engine::ParticleEffect> fxExplosion;
    float delayToEnableCollider = 0;

    void setData(SpellDirector* spellDirector, std::int32_t projectileIndex) override;
    void onGameFrame() override;
    float elapsed() const { return elapsed_; }
    std::int32_t colliderTicks() const { return colliderTicks_; }

protected:
    float getLifetime() override;
    // Deactivates itself; its pool hands out inactive copies again.
    void despawn() override;
    virtual void simulateFx(float time);

    float elapsed_ = 0;
    std::int32_t colliderTicks_ = 0;
};

// A trigger switched on and off at an interval: on for three steps, then off until the battle time
// is strictly later than the last pulse + the interval. Switching it on again reports every enemy
// inside as newly entered, so each pulse hits each enemy once. The pulse time is not reset at
// launch unless a family does so.
struct TriggerPulse {
    std::int32_t colliderTicks = 0;
    float lastPulseTime = 0;

    // One step, after the object's own step.
    void step(engine::SceneObject& trigger, float interval, float battleTime);
};

enum class FacingAxis : std::int32_t { None = 0, Up = 1, Right = 2 };

// Degrees about the view axis that turn an object's up (or right) axis to `direction`.
float angleOfUp(engine::Vector3 direction);
float angleOfRight(engine::Vector3 direction);
// `v` turned counter-clockwise by `degrees` about the view axis, keeping its length.
engine::Vector3 rotateByDegrees(engine::Vector3 v, float degrees);

// The common aimed flyer: a unit direction from the shooting point to the first listed enemy (the
// road's start with none), fixed at launch, and a straight flight along it.
class FlyStraightProjectile : public SpellProjectile {
public:
    FacingAxis projectileDirection = FacingAxis::None;

    void onGameFrame() override;

protected:
    void onLaunch() override;
};

}  // namespace Quorin

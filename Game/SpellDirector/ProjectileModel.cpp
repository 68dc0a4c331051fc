/*
 * Carries a spell object from launch through its steps and hits to its end. setData stores the
 * director first, because life, size, critical chance and speed are read from it, and then
 * registers the object to be stepped. A trigger contact goes through onHitEnemy to applyDamage,
 * the point where families add effects. Travelling shots then use up penetration, while explosions
 * and pulsed fields limit their hits by switching a trigger object on for a few steps. Ending an
 * object sets its life to 0, which later code in the same step can test.
 */
#include "Game/SpellDirector/ProjectileModel.h"

#include <cmath>

#include "Engine/Collider2D.h"
#include "Engine/ParticleEffect.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

namespace {
bool plainParentOf(const ProjectileModel& m);
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

// An object's up axis is (0, 1) at 0 degrees, so a direction of (1, 0) gives -90, a clockwise
// quarter turn.
float angleOfUp(engine::Vector3 d) { return std::atan2(-d.x, d.y) * kRadToDeg; }
float angleOfRight(engine::Vector3 d) { return std::atan2(d.y, d.x) * kRadToDeg; }

// Turning (0, 1) by 90 gives (-1, 0); z passes through unchanged.
engine::Vector3 rotateByDegrees(engine::Vector3 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// ---- ProjectileModel

void ProjectileModel::setData(SpellDirector* spellDirector, std::int32_t projectileIndex) {
    spellDirector_ = spellDirector;
    projectileIndex_ = projectileIndex;
    if (!spellDirector) return;
    // The overrides of getLifetime here read the director without a check, so this must come after
    // the director is stored and the null test above.
    lifetime_ = getLifetime();
    if (scaler) {
        const float r = spellDirector->statRange().value();
        scaler->setLocalScale({r, r, r});
    }
    // Rolled once and kept, so a shot that passes through several enemies is critical for all of
    // them or for none.
    isCritHit_ = BattleRandom::gameplay().value() < spellDirector->critRate();
    if (releaseSound.hasClip()) {
        if (SoundManager* sounds = SoundManager::instance()) {
            // Only a looping sound needs its source kept, so that onDisable can stop it.
            if (releaseSound.loop)
                loopingSource_ = sounds->playClipStoppable(releaseSound);
            else
                sounds->playClip(releaseSound);
        }
    }
    // An object that still holds a slot from an earlier launch is not added a second time.
    if (tickSlot_ == kNotTicking) spellDirector->addTicking(*this);
}

void ProjectileModel::onGameFrame() {
    if (lifetime_ <= 0) {
        despawn();
        return;
    }
    lifetime_ -= battleStep();
    if (lifetime_ <= 0) despawn();
}

void ProjectileModel::onHitEnemy(Enemy& enemy) {
    SpellDirector* director = spellDirector();
    if (!director) return;
    applyDamage(enemy, director->getDamageData(&enemy, isCritHit_));
}

void ProjectileModel::applyDamage(Enemy& enemy, HitDamage& damage) { enemy.takeDamage(damage); }

void ProjectileModel::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compareTag(BattleConstants::kTagEnemy)) return;
    if (Enemy* enemy = Enemy::ofCollider(other)) onHitEnemy(*enemy);
}

void ProjectileModel::onDisable() {
    if (tickSlot_ != kNotTicking) {
        // With the director gone there is no list to leave, so only the slot is cleared, which
        // lets a later launch register again.
        if (SpellDirector* director = spellDirector())
            director->removeTicking(*this);
        else
            tickSlot_ = kNotTicking;
    }
    if (loopingSource_) {
        loopingSource_->stop();
        loopingSource_ = nullptr;
    }
}

namespace {
// Decides for the four helpers below whether local values can stand in for world ones. Without a
// director the answer is false and they use the world transform.
bool plainParentOf(const ProjectileModel& m) {
    const SpellDirector* director = m.spellDirector();
    return director && director->isPlainParent(m.owner()->parent());
}
}  // namespace

void ProjectileModel::translateWorld(engine::Vector3 delta) {
    engine::SceneObject& o = *owner();
    if (plainParentOf(*this))
        o.setLocalPosition(o.localPosition() + delta);
    else
        o.setPosition(o.position() + delta);
}

float ProjectileModel::worldAngle() const {
    return plainParentOf(*this) ? owner()->localAngle() : owner()->rotation().zAngle();
}

void ProjectileModel::setWorldAngle(float degrees) {
    if (plainParentOf(*this))
        owner()->setLocalAngle(degrees);
    else
        owner()->setRotation(engine::Quaternion::euler(0, 0, degrees));
}

engine::Vector3 ProjectileModel::worldUp() const {
    const engine::Quaternion r = plainParentOf(*this) ? owner()->localRotation() : owner()->rotation();
    return r * engine::Vector3{0, 1, 0};
}

Player* ProjectileModel::player() const {
    SpellDirector* director = spellDirector();
    return director ? director->player() : nullptr;
}

// ---- SpellProjectile

void SpellProjectile::setData(SpellDirector* spellDirector, std::int32_t projectileIndex) {
    ProjectileModel::setData(spellDirector, projectileIndex);
    if (!spellDirector) return;
    // Set before onLaunch, so a family's launch code finds life, scale, critical roll and
    // penetration ready.
    penetrationLeft_ = spellDirector->penetration();
    onLaunch();
}

float SpellProjectile::getLifetime() { return spellDirector()->statDuration().value(); }

void SpellProjectile::onHitEnemy(Enemy& enemy) {
    // One shot can touch several enemies at once. After the hit that ends it, the remaining
    // contacts are dropped here.
    if (!isLive()) return;
    SpellDirector* director = spellDirector();
    if (!director) return;
    if (director->explodeOnProjectileHit) {
        const engine::SceneObject* target = enemy.owner();
        spawnExplosion(target ? target->position() : engine::Vector3{});
    } else {
        ProjectileModel::onHitEnemy(enemy);
    }
    // Comes last because it may despawn the shot and reset its position and life.
    consumePenetration(enemy);
}

void SpellProjectile::consumePenetration(Enemy& /*enemy*/) {
    // A penetration of 2 goes to 1 and 0 on the first two hits, and the third ends the shot. A
    // negative value matches neither branch and stays as it is.
    if (penetrationLeft_ > 0)
        --penetrationLeft_;
    else if (penetrationLeft_ == 0)
        despawn();
}

void SpellProjectile::spawnExplosion(engine::Vector3 position) {
    SpellDirector* director = spellDirector();
    if (!director) return;
    // The explosion takes over the shot's index and makes its own critical roll in setData. When
    // the pool gives nothing, no explosion appears.
    if (ProjectileModel* explosion = director->getExplosionFromPooler(position))
        explosion->setData(director, projectileIndex_);
}

void SpellProjectile::despawn() {
    if (SpellDirector* director = spellDirector())
        director->returnProjectileToPooler(*this);
    else
        owner()->setActive(false);
    owner()->setLocalPosition({});
    lifetime_ = 0;
}

engine::Vector3 SpellProjectile::shootingPointPosition() const {
    const Player* p = player();
    if (!p) return {};
    return p->shootingPoint ? p->shootingPoint->position() : p->owner()->position();
}

engine::Vector3 SpellProjectile::firstEnemyTarget() const {
    const Player* p = player();
    if (!p) return {};
    if (!p->listEnemy().empty()) {
        const Enemy* first = p->listEnemy().front();
        return first->centerPoint ? first->centerPoint->position() : first->owner()->position();
    }
    return p->spawningPoint();
}

void SpellProjectile::moveAlongDirection() {
    const SpellDirector* director = spellDirector();
    // Stepped only while its hierarchy is active: its own flag tells whether the step ended it.
    if (!director || !owner()->activeSelf()) return;
    translateWorld(direction_ * (director->statProjectileSpeed().value() * battleStep()));
}

// ---- SpellExplosion

void SpellExplosion::setData(SpellDirector* spellDirector, std::int32_t projectileIndex) {
    ProjectileModel::setData(spellDirector, projectileIndex);
    // The trigger may still be on from a life that ended inside its window. It has to start off,
    // so that switching it on later reports the enemies inside as entering.
    if (colliderTrigger) colliderTrigger->setActive(false);
    elapsed_ = 0;
    colliderTicks_ = 0;
    simulateFx(0);
}

float SpellExplosion::getLifetime() { return spellDirector()->statDuration().value(); }

void SpellExplosion::onGameFrame() {
    ProjectileModel::onGameFrame();
    // The base step may have ended the explosion, and its trigger must not be switched on after
    // that.
    if (lifetime_ <= 0) return;
    elapsed_ += battleStep();
    simulateFx(elapsed_);
    if (colliderTrigger && colliderTrigger->activeSelf()) {
        // The count is 1 at the switch-on, then 2 and 3, and at 4 the trigger goes off. It stays
        // at 4, so the test for 0 below cannot pass again in this life.
        if (++colliderTicks_ > kColliderTicks) colliderTrigger->setActive(false);
    }
    if (colliderTicks_ == 0 && delayToEnableCollider <= elapsed_) {
        if (colliderTrigger) colliderTrigger->setActive(true);
        colliderTicks_ = 1;
    }
}

void SpellExplosion::simulateFx(float time) {
    if (fxExplosion) fxExplosion->simulate(time);
}

void SpellExplosion::despawn() {
    owner()->setActive(false);
    owner()->setLocalPosition({});
    lifetime_ = 0;
}

// ---- TriggerPulse

void TriggerPulse::step(engine::SceneObject& trigger, float interval, float t) {
    if (trigger.activeSelf() && ++colliderTicks > SpellExplosion::kColliderTicks) {
        trigger.setActive(false);
        // Back to 0, unlike in SpellExplosion, so that another pulse can follow. If the interval
        // has already passed, the trigger goes off and on again within this same step.
        colliderTicks = 0;
    }
    // With an interval of 1 and a pulse at 5, the next one comes at the first step later than 6.
    if (colliderTicks == 0 && t > lastPulseTime + interval) {
        lastPulseTime = t;
        trigger.setActive(true);
        colliderTicks = 1;
    }
}

// ---- FlyStraightProjectile

void FlyStraightProjectile::onLaunch() {
    // Aimed from the shooting point and not from the object's own position; later movement of the
    // enemy does not change it.
    direction_ = (firstEnemyTarget() - shootingPointPosition()).normalized();
    if (projectileDirection == FacingAxis::Right)
        owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfRight(direction_)));
    else if (projectileDirection == FacingAxis::Up)
        owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfUp(direction_)));
}

void FlyStraightProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    // If the base step ended the shot, this does nothing, because the move checks the object's
    // active flag; the reset position stays in place.
    moveAlongDirection();
}

}  // namespace Quorin

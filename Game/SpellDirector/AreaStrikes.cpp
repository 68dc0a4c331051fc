/*
 * Decides where area spells land and what they do to the enemies they touch. The directors pick a
 * point on the road or on a listed enemy, and the projectiles then run their own life frame by
 * frame, some of them opening a collider for short windows. Level values and training are looked
 * up through the director at the moment of use, so a change during a shot's life counts from its
 * next hit or frame.
 */
#include "Game/SpellDirector/AreaStrikes.h"

#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellTargets.h"

namespace Quorin {

namespace {

const SpellUpgradeAsset* upgradeOf(const ProjectileModel& m) {
    const SpellDirector* director = m.spellDirector();
    return director ? director->currentUpgradeAsset() : nullptr;
}

// Gives 0 without a director or upgrade, which for the thunder strikes below means no strike at
// all.
float value1Of(const ProjectileModel& m) {
    const SpellUpgradeAsset* u = upgradeOf(m);
    return u ? u->value1 : 0.0f;
}

// Null when the director or its player is missing; the callers then act as if nothing were
// trained.
const SpellTrainingModifiers* trainingOf(const ProjectileModel& m) {
    const SpellDirector* director = m.spellDirector();
    const Player* p = director ? director->player() : nullptr;
    return p ? &p->spellTrainingBuff() : nullptr;
}

}  // namespace

// ---- directors

engine::Vector3 RoadPointSpellDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    return p ? SpellTargets::randomRoadPoint(*p) : engine::Vector3{};
}

engine::Vector3 HellfireDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    if (!p) return {};
    // The list is in spawn order, so the front is the enemy that has been listed longest. With
    // nobody listed the spell lands where enemies enter.
    return p->listEnemy().empty() ? p->spawningPoint() : SpellTargets::centreOf(*p->listEnemy().front());
}

engine::Vector3 ThunderCallingDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    if (!p) return {};
    Enemy* target = SpellTargets::randomListedEnemy(*p);
    // Stored even when null, so a target from an earlier cast does not linger.
    currentEnemy_ = target;
    return target ? SpellTargets::centreOf(*target) : SpellTargets::randomRoadPoint(*p);
}

// ---- fields

void PulsedFieldProjectile::onLaunch() {
    pulse_.colliderTicks = 0;
    // A window left open when its last life ended does not carry over into this one.
    if (colliderPulse) colliderPulse->setActive(false);
}

void PulsedFieldProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    // The base step may just have ended this life; pulsing after that would work the collider of
    // an inactive object.
    if (!owner()->activeSelf() || !colliderPulse) return;
    pulse_.step(*colliderPulse, value1Of(*this), battleTime());
}

void BlackHoleProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(*this);
    const SpellUpgradeAsset* u = upgradeOf(*this);
    // The trained slow replaces the level's value2 rather than adding to it, and applies even
    // without an upgrade record.
    const float slow = training && training->blackHoleStrongSlow() ? kStrongSlow : (u ? u->value2 : 0.0f);
    enemy.applyEffect(EffectType::Slow, slow, kSlowSeconds);
}

void HellfireProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(*this);
    if (training && training->hellfireSlow()) enemy.applyEffect(EffectType::Slow, kTrainedSlow, kTrainedSlowSeconds);
}

void IceFieldProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    // Deals the damage, plus the trained slow if there is one. The level's own slow follows, so a
    // trained hit applies two slows in this order.
    HellfireProjectile::applyDamage(enemy, damage);
    if (const SpellUpgradeAsset* u = upgradeOf(*this)) enemy.applyEffect(EffectType::Slow, u->value2, u->value3);
}

// ---- bombs

void BombProjectile::onLaunch() { launchPosition_ = owner()->position(); }

void BombProjectile::onGameFrame() {
    // Taken before the base step, which may deactivate the object. Without it, a bomb already
    // inactive with no life left would burst again on a later call.
    const bool wasLive = owner()->activeSelf();
    SpellProjectile::onGameFrame();
    // The step that ended its life has already put it back (its position reset): the burst goes
    // where it was launched.
    if (wasLive && lifetime_ <= 0) spawnExplosion(launchPosition_);
}

// ---- strikes

void ShootingStarProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(*this);
    enemy.applyEffect(EffectType::Stun, 1, training ? training->shootingStarStunDuration() : 0.0f);
}

void ThunderCallingProjectile::setData(SpellDirector* spellDirector, std::int32_t projectileIndex) {
    SpellExplosion::setData(spellDirector, projectileIndex);
    // The lowest float lets the first strike come without waiting for a gap. Both resets matter
    // when the object is launched again.
    nextStrikeTime_ = std::numeric_limits<float>::lowest();
    strikeCount_ = 0;
}

// Replaces the base frame step. Life is counted down first, so the frame that uses it up strikes
// nothing; then the effect advances, an open window is counted and perhaps closed, and last a new
// strike may open.
void ThunderCallingProjectile::onGameFrame() {
    // A strike launched with no life left ends at once, as every spell object does.
    if (lifetime_ <= 0) {
        despawn();
        return;
    }
    lifetime_ -= battleStep();
    if (lifetime_ <= 0) {
        despawn();
        return;
    }
    elapsed_ += battleStep();
    simulateFx(elapsed_);
    // The count is 1 on opening and goes up once a frame, so the window closes kColliderTicks
    // frames later: with 2 it would run 1, 2, and close on reaching 3.
    if (colliderTrigger && colliderTrigger->activeSelf() && ++colliderTicks_ > kColliderTicks) {
        colliderTicks_ = 0;
        colliderTrigger->setActive(false);
    }
    const float t = battleTime();
    // A strike needs the last window closed, the initial delay over, the gap passed and strikes
    // left. A value1 of 3 lets counts 0, 1 and 2 through, three strikes in all; 2.5 would also
    // give three.
    if (colliderTicks_ == 0 && delayToEnableCollider <= elapsed_ && t > nextStrikeTime_ &&
        value1Of(*this) > static_cast<float>(strikeCount_)) {
        if (colliderTrigger) colliderTrigger->setActive(true);
        colliderTicks_ = 1;
        nextStrikeTime_ = t + kStrikeGap;
        ++strikeCount_;
    }
}

void DragonSparkProjectileAwakened::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellUpgradeAsset* u = upgradeOf(*this);
    enemy.applyEffect(EffectType::Stun, 1, u ? u->value2 : 0.0f);
}

}  // namespace Quorin

/*
 * Launches missiles in a ring of directions and steers them frame by frame. The director draws one
 * road fraction per attack, and each missile reads it at launch to set its own direction. After
 * that a missile turns at a rate set by the sine between its nose and that direction, and moves
 * along its nose. The awakened missile ignores the road and takes its direction from the first
 * listed enemy.
 */
#include "Game/SpellDirector/SteeringMissiles.h"

#include "Engine/SplinePath.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"

namespace Quorin {

namespace {

// Spreads the missiles evenly over a full turn: a count of 8 gives 45 degrees. A count of 0 gives
// 0 and avoids the division.
float ringStep(const SpellDirector& director) {
    const float count = director.statProjectileCount().value();
    return count != 0 ? 360.0f / count : 0.0f;
}

}  // namespace

void MissileDirector::coroutineAttack(AttackInfo& attackInfo) {
    // Drawn before the base attack runs, so missiles launched by it read this attack's point and
    // not the previous one.
    basePercentPosition_ = BattleRandom::gameplay().value();
    CenterPointSpellDirector::coroutineAttack(attackInfo);
}

// ---- missile

void MissileProjectile::onLaunch() {
    const SpellDirector* director = spellDirector();
    const Player* p = player();
    const auto* missiles = dynamic_cast<const MissileDirector*>(director);
    engine::Vector3 aim = shootingPointPosition();
    if (p && p->splineComputer) aim = p->splineComputer->evaluate(missiles ? missiles->basePercentPosition() : 0.0f);
    const engine::Vector3 d = (aim - shootingPointPosition()).normalized();
    direction_ = rotateByDegrees(d, static_cast<float>(projectileIndex_) * ringStep(*director));
    if (colliderMissile) colliderMissile->setActive(false);
    launchTime_ = battleTime();
    hasExploded_ = false;
}

void MissileProjectile::onGameFrame() {
    // Checked ahead of the base step, which may end the missile; afterwards it could be too late
    // to spawn the blast.
    if (explodes() && !hasExploded_ && lifetime_ < kExplodeBeforeEnd) {
        hasExploded_ = true;
        spawnExplosion(owner()->position());
    }
    SpellProjectile::onGameFrame();
    if (!isLive()) return;
    steer();
}

void MissileProjectile::steer() {
    const float step = battleStep();
    engine::Vector3 up = worldUp();
    // The sine of the angle from the nose to the direction: positive when it lies clockwise.
    turn_ = direction_.x * up.y - direction_.y * up.x;
    // With up (0, 1) and direction (1, 0) turn_ is 1, so the angle drops by 100 degrees per
    // second, clockwise. A direction straight behind also gives 0, and so no turn.
    setWorldAngle(worldAngle() - turn_ * turnSpeed * step);
    translateWorld(worldUp() * (spellDirector()->statProjectileSpeed().value() * step));
    if (colliderMissile && battleTime() - launchTime_ >= kArmingSeconds) colliderMissile->setActive(true);
}

// ---- awakened magic missile

void MagicMissileProjectileAwakened::onLaunch() {
    direction_ = rotateByDegrees({0, 1, 0}, static_cast<float>(projectileIndex_) * ringStep(*spellDirector()));
    owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfUp(direction_)));
    if (colliderMissile) colliderMissile->setActive(false);
    launchTime_ = battleTime();
}

void MagicMissileProjectileAwakened::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!isLive()) return;
    engine::SceneObject& o = *owner();
    const float t = battleTime();
    const float step = battleStep();
    if (t - launchTime_ > kSteerAfter) {
        const Player* p = player();
        if (p && !p->listEnemy().empty() && t - retargetTime_ > kRetargetEvery) {
            const Enemy* first = p->listEnemy().front();
            const engine::Vector3 target = first->centerPoint ? first->centerPoint->position() : first->owner()->position();
            direction_ = (target - o.position()).normalized();
            retargetTime_ = t;
            const engine::Vector3 up = worldUp();
            // The operands are swapped compared with steer(), so positive means anticlockwise here
            // and the turn is added below.
            turn_ = up.x * direction_.y - up.y * direction_.x;
        }
        setWorldAngle(worldAngle() + turn_ * turnSpeed * step);
    }
    translateWorld(worldUp() * (spellDirector()->statProjectileSpeed().value() * step));
    if (colliderMissile && t - launchTime_ >= MissileProjectile::kArmingSeconds) colliderMissile->setActive(true);
}

}  // namespace Quorin

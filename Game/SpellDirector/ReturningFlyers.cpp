/*
 * Sets a blade's heading at launch, moves it on each battle step and reverses it once half its
 * life is spent. The launch also clears the turn state, which a reused blade would otherwise carry
 * into its next flight.
 */
#include "Game/SpellDirector/ReturningFlyers.h"

#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellValues.h"

namespace Quorin {

float BoomerangDirector::getProjectileCountBase() {
    const SpellTrainingModifiers* training = trainingOf(this);
    return training && training->boomerangSingle() ? 1.0f : CenterPointSpellDirector::getProjectileCountBase();
}

float BoomerangProjectile::angleOf(std::int32_t i) {
    const std::int32_t h = (i + 1) / 2;
    // Shots 3 and 4 both give h = 2, so they fly at +30 and −30 degrees; shot 0 has h = 0 and
    // flies straight.
    return (i % 2 != 0 ? kStepDegrees : -kStepDegrees) * static_cast<float>(h);
}

void BoomerangProjectile::onLaunch() {
    const engine::Vector3 toTarget = firstEnemyTarget() - owner()->position();
    direction_ = rotateByDegrees(toTarget, angleOf(projectileIndex_));
    turnTime_ = lifetime_ * 0.5f;
    hasTurned_ = false;
}

void BoomerangProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    moveAlongDirection();
    if (!(lifetime_ < turnTime_)) return;
    // The turning step skips the home test, so a blade turning close to the shooting point still
    // starts back.
    if (!hasTurned_) {
        hasTurned_ = true;
        direction_ = -direction_;
        return;
    }
    if (engine::Vector3::distance(owner()->position(), shootingPointPosition()) < kHomeRadius) despawn();
}

void BoomerangProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    if (training && training->boomerangSlow()) enemy.applyEffect(EffectType::Slow, 0.3f, 0.5f);
}

}  // namespace Quorin

/*
 * Gives aimed shots their launch direction and their effect on a hit. On launch, fans and axes
 * turn the vector to the first enemy's target by an angle taken from the shot index, and their
 * frame step then moves them along that fixed direction. Hits deal damage first and then add a
 * stun, slow or freeze read from the director's current values and the player's training.
 */
#include "Game/SpellDirector/AimedFlyers.h"

#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/SpellDirector/SpellValues.h"

namespace Quorin {

void EnergyBallProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    // Leaves only after the damage, so this training costs the stun and nothing else.
    if (training && training->energyBallNoStun()) return;
    enemy.applyEffect(EffectType::Stun, 1,
                      value1Of(spellDirector()) + (training ? training->energyBallStunDuration() : 0.0f));
}

void FireballProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    enemy.applyEffect(EffectType::Stun, 1, training ? training->fireballStunDuration() : 0.0f);
}

void IceBoltProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    if (training && training->iceBoltSlow()) {
        enemy.applyEffect(EffectType::Slow, 0.4f, 2);
        return;
    }
    if (BattleRandom::gameplay().value() < value1Of(spellDirector())) enemy.applyEffect(EffectType::Freeze, 1, 1);
}

// ---- fans

void FanProjectile::onLaunch() {
    const engine::Vector3 d = (firstEnemyTarget() - shootingPointPosition()).normalized();
    const std::int32_t count = spellDirector()->statProjectileCount().valueInt();
    // Five shots give k from -2 to 2. Four give -1 to 2, since 3 / 2 is 1, so an even fan has one
    // more shot on the positive side.
    const std::int32_t k = projectileIndex_ - (count - 1) / 2;
    direction_ = rotateByDegrees(d, static_cast<float>(k) * stepDegrees);
    owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfUp(direction_)));
}

void FanProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    moveAlongDirection();
}

// ---- axes

float AxeProjectile::angleOf(std::int32_t i) {
    // Indices 0, 1, 2, 3, 4 give h = 0, 1, 1, 2, 2; odd ones turn by a positive angle, even ones
    // by a negative one.
    const std::int32_t h = (i + 1) / 2;
    return (i % 2 != 0 ? kStepDegrees : -kStepDegrees) * static_cast<float>(h);
}

void AxeProjectile::onLaunch() {
    // From the axe's own position, which is the shooting point at launch.
    targetVector_ = firstEnemyTarget() - owner()->position();
    direction_ = rotateByDegrees(targetVector_, angleOf(projectileIndex_));
}

void AxeProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    moveAlongDirection();
}

void AxeProjectileAwakened::onLaunch() {
    // Must run first, as it sets targetVector_; the direction it picks is replaced below.
    AxeProjectile::onLaunch();
    const float count = spellDirector()->statProjectileCount().value();
    // Eight axes stand 45 degrees apart. The zero test avoids a division by zero.
    const float step = count != 0 ? 360.0f / count : 0.0f;
    direction_ = rotateByDegrees(targetVector_, static_cast<float>(projectileIndex_) * step);
}

}  // namespace Quorin

/*
 * Runs spells whose shots take their aim or shape from a director: two dragon companions that keep
 * turning, and a growing poison cloud. A dragon shot reads its director's facing once at launch,
 * so later turns do not bend its flight. A cloud instead borrows its director's growth curve and
 * scales itself along it each frame. Training bonuses are looked up at the moment of use and count
 * as nothing without a training.
 */
#include "Game/SpellDirector/TurningFlyers.h"

#include <cmath>

#include "Engine/SkeletonAnimation.h"
#include "Framework/Utility/TransformExtensions.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellValues.h"

namespace Quorin {

// ---- dragons

void DragonDirector::setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level) {
    CenterPointSpellDirector::setData(player, std::move(spellAsset), level);
    if (dragonTransform && player) {
        // The companion keeps its authored offset from the hero's shooting point.
        const engine::Vector3 at = getProjectilePosition(0) + dragonTransform->localPosition();
        dragonTransform->setPosition(at);
    }
    // Slots are reset only if setSkin reports success, and the state is applied last so the
    // animation's pose lands on top of the setup pose.
    if (isAwakened() && dragonSkeletal && dragonSkeletal->setSkin(kAwakenedSkin)) {
        dragonSkeletal->setSlotsToSetupPose();
        dragonSkeletal->applyState();
    }
}

void DragonDirector::onGameFrame() {
    CenterPointSpellDirector::onGameFrame();
    // The angle is never wrapped and moves after the base step, so whatever that step launches
    // still sees the previous angle.
    projectileDirectionAngle_ += turnRate() * battleStep();
    if (dragonTransform) TransformExtensions::setScaleX(*dragonTransform, facingScaleX(projectileDirectionAngle_));
}

engine::Vector3 DragonDirector::launchDirection() const {
    return rotateByDegrees(baseDirection(), projectileDirectionAngle_);
}

float BabyDragonDirector::facingScaleX(float angle) const {
    // std::fmod keeps its dividend's sign, so the falling clockwise angle is negated first: -450
    // becomes 450, then 90, giving scale 1.
    const float b = std::fmod(-angle, 360.0f);
    return b > 0 && b < 180 ? 1.0f : -1.0f;
}

float BabyDragonDirector::getProjectileCountBuff() {
    const SpellTrainingModifiers* training = trainingOf(this);
    return training ? training->babyDragonCountBuff() : 0.0f;
}

float ChaosBabyDragonDirector::facingScaleX(float angle) const {
    const float c = std::fmod(angle, 360.0f);
    return c > 0 && c < 180 ? -1.0f : 1.0f;
}

float ChaosBabyDragonDirector::getProjectileCountBuff() {
    const SpellTrainingModifiers* training = trainingOf(this);
    return training ? training->chaosDragonCountBuff() : 0.0f;
}

void DragonProjectile::onLaunch() {
    const auto* dragon = dynamic_cast<const DragonDirector*>(spellDirector());
    direction_ = dragon ? dragon->launchDirection() : engine::Vector3{0, 1, 0};
    owner()->setRotation(engine::Quaternion::euler(0, 0, angleOfUp(direction_)));
}

void DragonProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    moveAlongDirection();
}

// ---- poison cloud

float PoisonCloudDirector::computeCritRate() {
    const float rate = CenterPointSpellDirector::computeCritRate();
    const SpellTrainingModifiers* training = trainingOf(this);
    return training && training->poisonCloudNoCrit() ? rate - 100 : rate;
}

void PoisonCloudProjectile::onLaunch() {
    FlyStraightProjectile::onLaunch();
    owner()->setLocalScale({0, 0, 0});
    growTime_ = 0;
    const auto* cloud = dynamic_cast<const PoisonCloudDirector*>(spellDirector());
    // Points into the director's own curve, so the director must outlive the growth; without one
    // the cloud takes full scale on its first frame.
    curve_ = cloud ? &cloud->scaleUpCurve : nullptr;
}

void PoisonCloudProjectile::onGameFrame() {
    FlyStraightProjectile::onGameFrame();
    // The base step may leave the object inactive, and then it must neither grow nor pulse.
    if (!owner()->activeSelf()) return;
    if (growTime_ < kGrowSeconds) {
        growTime_ += battleStep();
        const float s = curve_ ? curve_->evaluate(growTime_ / kGrowSeconds) : 1.0f;
        owner()->setLocalScale({s, s, s});
    }
    if (colliderPoison) {
        const SpellTrainingModifiers* training = trainingOf(spellDirector());
        // Worked out anew each frame, so a training gained mid-flight changes clouds already out.
        const float interval = value1Of(spellDirector()) + (training ? training->poisonCloudPulseDelay() : 0.0f);
        pulse_.step(*colliderPoison, interval, battleTime());
    }
}

void PoisonCloudProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    // The buff scales the slow rather than adding to it: value2 0.5 with buff 0.5 gives 0.75.
    const float slow = value2Of(spellDirector()) * (1 + (training ? training->poisonCloudSlowBuff() : 0.0f));
    enemy.applyEffect(EffectType::Slow, slow, value3Of(spellDirector()));
}

}  // namespace Quorin

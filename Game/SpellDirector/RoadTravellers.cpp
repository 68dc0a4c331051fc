/*
 * Moves projectiles along the enemies' road by a single number, the distance, which becomes a
 * position on each step. A director picks the starting place before a shot launches; the
 * projectile's onLaunch then derives the matching distance, as a mismatch would show as a jump on
 * the first step. Each step runs the base projectile step, stops if that ended the object, then
 * moves and places it and, for some kinds, pulses a hit trigger. Extra effects follow the damage
 * in applyDamage.
 */
#include "Game/SpellDirector/RoadTravellers.h"

#include <algorithm>

#include "Engine/SplinePath.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Player.h"
#include "Game/SpellDirector/SpellValues.h"

namespace Quorin {

namespace {

// Shot i of the attack's n shots at road fraction i / n.
engine::Vector3 spreadPosition(const SpellDirector& director, std::int32_t i) {
    // With n = 4 on a road of 100 the shots stand at 0, 25, 50 and 75; the end is left out because
    // the loop joins it to the start. BladeProjectile::onLaunch uses the same formula.
    const std::int32_t n = director.statProjectileCount().valueInt();
    const Player* p = director.player();
    if (!p || n <= 0) return {};
    return roadPosition(p, p->roadLength() * static_cast<float>(i) / static_cast<float>(n));
}

bool hasEnemies(const Player* p) { return p && !p->listEnemy().empty(); }

}  // namespace

engine::Vector3 roadPosition(const Player* player, float distance, std::size_t* sampleHint) {
    if (!player || !player->splineComputer) return {};
    const float length = player->roadLength();
    // A road of zero length gives fraction 0 instead of a division by zero. The distance is not
    // clamped here, so callers keep it in range.
    const float fraction = length > 0 ? distance / length : 0.0f;
    return sampleHint ? player->splineComputer->evaluate(fraction, *sampleHint)
                      : player->splineComputer->evaluate(fraction);
}

// Yields 0, the road's start, when the player, the enemy or its follower is missing, so a null
// enemy may be passed.
float roadDistanceOf(const Player* player, const Enemy* enemy) {
    const EnemyPathFollower* follower = enemy ? enemy->pathFollower() : nullptr;
    return player && follower ? follower->getMovementPercent() * player->roadLength() : 0.0f;
}

// ---- the common traveller

float RoadTravellerProjectile::roadLength() const {
    const Player* p = player();
    return p ? p->roadLength() : 0.0f;
}

void RoadTravellerProjectile::travel(float delta) {
    const float length = roadLength();
    distance_ += delta;
    // One wrap is enough while a step is shorter than the road: on a road of 100, distance 2 moved
    // by −5 becomes −3 and then 97. A distance equal to the length is kept.
    if (distance_ < 0)
        distance_ += length;
    else if (distance_ > length)
        distance_ -= length;
}

void RoadTravellerProjectile::placeOnRoad() {
    const engine::Vector3 at = roadPosition(player(), distance_, &roadHint_);
    engine::SceneObject& o = *owner();
    const engine::SceneObject* parent = o.parent();
    // Under a parent without rotation or scaling, the world position is the parent's position plus
    // the local one, so a subtraction is enough. Other parents need the general setPosition.
    if (parent && spellDirector()->isPlainParent(parent))
        o.setLocalPosition(at - parent->position());
    else
        o.setPosition(at);
}

void RoadTravellerProjectile::pulseAtValue1(engine::SceneObject* trigger) {
    if (trigger) pulse_.step(*trigger, value1Of(spellDirector()), battleTime());
}

void RoadTravellerProjectile::stepForward(bool still, engine::SceneObject* trigger) {
    SpellProjectile::onGameFrame();
    // The base step can end the object, and one that has gone inactive must neither move nor hit.
    if (!owner()->activeSelf()) return;
    // A still traveller keeps the position it was placed at, yet its trigger goes on pulsing.
    if (!still) {
        travel(spellDirector()->statProjectileSpeed().value() * battleStep());
        placeOnRoad();
    }
    pulseAtValue1(trigger);
}

// ---- blades, bones and scythes

engine::Vector3 BladeDirector::getProjectilePosition(std::int32_t i) { return spreadPosition(*this, i); }

void BladeProjectile::onLaunch() {
    const std::int32_t n = spellDirector()->statProjectileCount().valueInt();
    distance_ = n > 0 ? roadLength() * static_cast<float>(projectileIndex_) / static_cast<float>(n) : 0.0f;
}

void BladeProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    const StatBuilder& speed = spellDirector()->statProjectileSpeed();
    // A speed of 2.9 moves it 2 units per second when wholeSpeed is set and 2.9 otherwise; the
    // minus sign runs it against the enemies.
    travel(-(wholeSpeed ? static_cast<float>(speed.valueInt()) : speed.value()) * battleStep());
    placeOnRoad();
}

void BladeProjectileAwakened::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    // Each hit takes one draw from the shared gameplay stream, so adding or skipping a draw
    // changes later random results of the battle.
    if (BattleRandom::gameplay().value() < 0.1f) enemy.applyEffect(EffectType::Slow, 0.5f, 1);
}

// ---- knives and forks

KnifeAndForkProjectile* KnifeAndForkDirector::oldestKnife() {
    for (const auto& knife : listProjectileModel)
        if (knife) return knife.get();
    return nullptr;
}

void KnifeAndForkDirector::removeKnife(const KnifeAndForkProjectile& knife) {
    // Handles whose knife is already gone are dropped along with the given one.
    std::erase_if(listProjectileModel, [&knife](const auto& k) { return !k || k.get() == &knife; });
}

void KnifeAndForkDirector::fireProjectile(std::int32_t i) {
    ProjectileModel* projectile = pullProjectile(i);
    if (!projectile) return;
    // Listed before setData, because onLaunch counts the live knives and expects this one among
    // them.
    if (auto* knife = dynamic_cast<KnifeAndForkProjectile*>(projectile)) listProjectileModel.emplace_back(knife);
    projectile->setData(this, i);
}

void KnifeAndForkProjectile::onLaunch() {
    auto* director = dynamic_cast<KnifeAndForkDirector*>(spellDirector());
    const KnifeAndForkProjectile* first = director ? director->oldestKnife() : nullptr;
    if (!first) first = this;
    const std::int32_t n = std::max(spellDirector()->statProjectileCount().valueInt(), 1);
    const std::size_t live = director ? director->listProjectileModel.size() : 1;
    // The list includes this knife, so more than n entries means that an older wave is still out.
    const float e = live > static_cast<std::size_t>(n) ? 1.0f : 0.0f;
    const float spacing = roadLength() / static_cast<float>(2 * n);
    // For a road of 120 and n = 3 the spacing is 20: a lone wave stands 0, 40 and 80 behind the
    // first knife, a shifted wave 20, 60 and 100. The offset stays under one road length, so the
    // single wrap in travel can bring a negative distance back into range.
    distance_ = first->lastPoint() - spacing * (2 * static_cast<float>(projectileIndex_) + e);
}

void KnifeAndForkProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    travel(-static_cast<float>(spellDirector()->statProjectileSpeed().valueInt()) * battleStep());
    placeOnRoad();
}

void KnifeAndForkProjectile::onDisable() {
    if (auto* knives = dynamic_cast<KnifeAndForkDirector*>(spellDirector())) knives->removeKnife(*this);
    RoadTravellerProjectile::onDisable();
}

// ---- thorns

void ThornsDirector::coroutineAttack(AttackInfo& attackInfo) {
    const Player* p = player();
    // Chosen before the base attack starts, since that may fire shots at once, and both
    // getProjectilePosition and ThornsProjectile::onLaunch depend on it.
    lastPoint_ = p ? roadDistanceOf(p, p->getRandomEnemy()) : 0.0f;
    startPosition_ = roadPosition(p, lastPoint_);
    SpellDirector::coroutineAttack(attackInfo);
}

engine::Vector3 ThornsDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) { return startPosition_; }

void ThornsDirector::fireProjectile(std::int32_t i) {
    ProjectileModel* projectile = pullProjectile(i);
    if (!projectile) return;
    // Set for odd and even shots alike, so a reused thorn does not keep its last direction.
    if (auto* thorn = dynamic_cast<ThornsProjectile*>(projectile)) thorn->setDirection(i % 2 != 0);
    projectile->setData(this, i);
}

void ThornsProjectile::onLaunch() {
    const auto* director = dynamic_cast<const ThornsDirector*>(spellDirector());
    distance_ = director ? director->lastPoint() : 0.0f;
}

void ThornsProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    const float move = spellDirector()->statProjectileSpeed().value() * battleStep();
    travel(isReverse_ ? -move : move);
    placeOnRoad();
}

void ThornsProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    if (training && training->thornsSlow()) enemy.applyEffect(EffectType::Slow, 0.2f, 1);
}

// ---- rolling stone

engine::Vector3 RollingStoneDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    if (hasEnemies(p)) return p->listEnemy().front()->owner()->position();
    // The same fraction as in onLaunch, so that placement and distance agree.
    return p && p->splineComputer ? p->splineComputer->evaluate(RollingStoneProjectile::kNoEnemyFraction)
                                  : engine::Vector3{};
}

void RollingStoneProjectile::onLaunch() {
    const Player* p = player();
    // With no enemy it starts where it was placed, at that fraction of the road.
    distance_ = hasEnemies(p) ? roadDistanceOf(p, p->listEnemy().front()) : kNoEnemyFraction * roadLength();
    if (colliderStone) colliderStone->setActive(true);
}

void RollingStoneProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    travel(-spellDirector()->statProjectileSpeed().value() * battleStep());
    placeOnRoad();
    pulseAtValue1(colliderStone.get());
}

void RollingStoneProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    // A shorter knockback does not cut a longer one already running.
    if (!(training && training->rollingStoneShortKnockback())) enemy.applyEffect(EffectType::Knockback, 1, 2);
    enemy.applyEffect(EffectType::Knockback, 1, 0.5f);
}

void RollingStoneProjectileAwakened::applyDamage(Enemy& enemy, HitDamage& damage) {
    RollingStoneProjectile::applyDamage(enemy, damage);
    const SpellDirector* director = spellDirector();
    const auto& records = director->spellAsset()->listUpgradeAsset;
    // The last record is read whatever the current level is; without records there is no slow.
    if (!records.empty()) enemy.applyEffect(EffectType::Slow, records.back().value2, 1);
}

// ---- spark

engine::Vector3 SparkDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    // Kept for one shot: pullProjectile asks for the position just before setData launches the
    // spark, and SparkProjectile::onLaunch then reads this value.
    lastPoint_ = hasEnemies(p) ? roadDistanceOf(p, p->getRandomEnemy()) : kNoEnemyPoint;
    return roadPosition(p, lastPoint_);
}

void SparkProjectile::onLaunch() {
    const auto* director = dynamic_cast<const SparkDirector*>(spellDirector());
    distance_ = !hasEnemies(player()) || !director ? SparkDirector::kNoEnemyPoint : director->lastPoint();
}

void SparkProjectile::onGameFrame() {
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    stepForward(training && training->sparkStill(), colliderSpark.get());
}

void SparkProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    // A stun value of 0 is refused by the enemy: no stun without the training.
    enemy.applyEffect(EffectType::Stun, training ? training->sparkStunValue() : 0.0f, 1);
}

// ---- tornado and dust devil

engine::Vector3 TornadoDirector::getProjectilePosition(std::int32_t /*projectileIndex*/) {
    const Player* p = player();
    // The battle's own random stream, so one seed plays one battle.
    currentEnemy_ = p ? p->getRandomEnemy() : nullptr;
    const Enemy* e = currentEnemy_.get();
    // The enemy's centre only decides where the tornado appears; once it moves, it stands on the
    // road itself.
    if (e) return e->centerPoint ? e->centerPoint->position() : e->owner()->position();
    return p ? p->spawningPoint() : engine::Vector3{};
}

void TornadoProjectile::onLaunch() {
    const SpellDirector* director = spellDirector();
    // This is the enemy getProjectilePosition picked for the same shot; with none the distance is
    // 0.
    distance_ = roadDistanceOf(player(), director->currentEnemy());
}

void TornadoProjectile::onGameFrame() {
    const SpellTrainingModifiers* training = trainingOf(spellDirector());
    stepForward(training && training->tornadoStill(), colliderTornado.get());
}

void DustDevilProjectile::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    enemy.applyEffect(EffectType::Slow, value2Of(spellDirector()), value3Of(spellDirector()));
}

}  // namespace Quorin

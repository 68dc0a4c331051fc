#include "Game/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Random.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/SplineFollower.h"
#include "Engine/Tweens.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Framework/Utility/PrefabCatalog.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/GcBastovar.h"

namespace Quorin {

namespace {

constexpr float kReturnToPoolSeconds = 0.5f;

int truncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int saturatedAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

engine::Routine pushToPoolLater(engine::Handle<Enemy> enemy) {
    co_await engine::wait::seconds(kReturnToPoolSeconds);
    if (Enemy* e = enemy.get()) Player::pushEnemyToPool(*e);
}

}  // namespace

void Player::addWaveBonus(const WaveBonusAsset& /*waveBonusAsset*/) {}

void Player::addCurse(const CurseAsset& curseAsset) { OnBonusAssetAddedEvent::trigger(&curseAsset); }

void Player::measureRoad() {
    const engine::SplinePath* road = splineComputer.get();
    roadLength_ = road ? road->length() : 0.f;
    spawningPoint_ = road ? road->evaluate(0) : engine::Vector3{};
}

bool Player::isBattlePaused() const {
    const GcBastovar* director = GcBastovar::instance();
    return director && director->isPaused();
}

ObjectPooler* Player::getEnemyPooler(std::int32_t enemyId) {
    if (auto it = mapEnemyPooler_.find(enemyId); it != mapEnemyPooler_.end() && it->second)
        return it->second.get();
    const engine::Handle<Enemy> prefab = PrefabCatalog::getPrefabEnemy(enemyId);
    if (!prefab) return nullptr;
    engine::Handle<engine::SceneObject> holder =
        engine::SceneObject::create("EnemyPool_" + std::to_string(enemyId), owner());
    auto* pool = holder->addComponent<ObjectPoolerInactive>();
    pool->setTemplate(engine::Handle<engine::SceneObject>(prefab->owner()));
    mapEnemyPooler_[enemyId] = pool;
    return pool;
}

Enemy* Player::spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject* enemyPoint) {
    ObjectPooler* pool = getEnemyPooler(stat.enemyId);
    Enemy* enemy = pool ? pool->pullCastedObject<Enemy>(true) : nullptr;
    if (!enemy) return nullptr;
    engine::SceneObject* object = enemy->owner();
    if (enemyPoint)
        object->setPosition(enemyPoint->position());
    else
        object->setLocalPosition({});
    enemy->setupSpawn(stat, this);
    enemy->updateFacingOrder(initFacingOrder);
    if (EnemyPathFollower* f = enemy->pathFollower()) f->startFollow(enemy, enemy->speed(), false);
    enemy->setPaused(isBattlePaused());
    listEnemy_.push_back(enemy);
    OnEnemyCountUpdatedEvent::trigger();
    if (enemy->isBoss()) finalBoss_ = enemy;
    if (SoundManager* sound = SoundManager::instance()) {
        if (enemy->isElite())
            sound->playEliteAppeaer();
        else if (enemy->isBoss())
            sound->playBossAppeaer();
    }
    return enemy;
}

void Player::onEnemyDied(Enemy& enemy) {
    roundKilledCount = saturatedAdd(roundKilledCount, 1);
    gameKilledCount = saturatedAdd(gameKilledCount, 1);
    const GcBastovar* director = GcBastovar::instance();
    const float coins = director && director->stageAsset() ? director->stageAsset()->coinPerMonster : 0.f;
    updateCoin(coins, true);
    OnEnemyDie::trigger(engine::Handle<Enemy>(&enemy));
    if (enemy.isElite()) {
        updateFateCard(1);
        EventBus::TriggerEvent(OnKilledEliteEnemyEvent{});
    }
}

void Player::returnEnemyToPool(Enemy& enemy) {
    forgetEnemy(&enemy);
    startRoutine(pushToPoolLater(engine::Handle<Enemy>(&enemy)));
}

void Player::forgetEnemy(Enemy* enemy) {
    const auto it = std::find(listEnemy_.begin(), listEnemy_.end(), enemy);
    if (it == listEnemy_.end()) return;
    listEnemy_.erase(it);
    OnEnemyCountUpdatedEvent::trigger();
}

void Player::pushEnemyToPool(Enemy& enemy) {
    enemy.resetForPool();
    if (engine::SceneObject* o = enemy.owner()) {
        engine::Tweens::kill(o);
        o->setActive(false);
        o->setLocalScale(engine::Vector3::one());
    }
}

Enemy* Player::getRandomEnemy() const {
    if (listEnemy_.empty()) return nullptr;
    return listEnemy_[static_cast<std::size_t>(engine::Random::range(0, enemyCount()))];
}

void Player::setEnemiesPaused(bool paused) {
    for (Enemy* e : listEnemy_) e->setPaused(paused);
}

void Player::updateEnemiesSpeed() {
    for (Enemy* e : listEnemy_) e->updateMovementSpeed();
}

Enemy* Player::finalBoss() const { return finalBoss_.get(); }

void Player::updateCoin(float amount, bool willApplyAcquisitionBuff) {
    if (amount > 0 && willApplyAcquisitionBuff) amount *= 1.0f + coinAcquisitionBuff;
    currencyCoin_ += amount;
    currencyCoinInt_ = truncateToInt(currencyCoin_);
    OnIngameCoinUpdatedEvent::trigger();
}

void Player::updateFateCard(int amount) {
    currencyFateCard_ = saturatedAdd(currencyFateCard_, amount);
    EventBus::TriggerEvent(OnIngameFateCardUpdatedEvent{});
}

}  // namespace Quorin

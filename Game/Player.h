#pragma once

#include "AssetData/FacingOrder.h"
#include "AssetData/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SplinePath.h"
#include "Engine/Vector.h"
#include "Game/Bastovar/EnemySpawnStat.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/WaveBonusModifiers.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quorin {

class Enemy;
class ObjectPooler;

// What the player owns during one battle. So far its learned spells (one director per spell,
// held by handle, so a destroyed director reads as none), the entry points of the round choices,
// and the enemies' side: the road, the enemy pools and list, kills, coins and fate cards.
class Player : public engine::Component {
public:
    std::map<SpellId, engine::Handle<SpellDirector>> mapSpellDirector;

    // Raises nothing.
    void addWaveBonus(const WaveBonusAsset& waveBonusAsset);
    // Raises OnBonusAssetAddedEvent with the curse.
    void addCurse(const CurseAsset& curseAsset);

    // ---- the road and the enemies ----

    // The looped road enemies walk; set with the stage map.
    engine::Handle<engine::SplinePath> splineComputer;
    // What a fresh enemy takes before it enters any facing zone.
    FacingOrder initFacingOrder;

    WaveBonusModifiers& waveBonusBuff() { return waveBonusBuff_; }
    const WaveBonusModifiers& waveBonusBuff() const { return waveBonusBuff_; }

    // Measures roadLength and spawningPoint from splineComputer (on OnGameInitializedEvent).
    void measureRoad();
    float roadLength() const { return roadLength_; }
    engine::Vector3 spawningPoint() const { return spawningPoint_; }

    // Pulls an enemy of the stat's id from its pool (first inactive copy), places it at
    // enemyPoint's position (or at local zero), sets it up, applies initFacingOrder and starts it
    // on the road (following unless the battle is paused), and lists it. None when no template
    // exists for the id.
    Enemy* spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject* enemyPoint = nullptr);
    // The pool of an enemy id, made on first use from the enemy's template.
    ObjectPooler* getEnemyPooler(std::int32_t enemyId);
    // From a dying enemy: both kill counts, the stage's coinPerMonster (acquisition bonus applied),
    // OnEnemyDie; an elite also gives one fate card and OnKilledEliteEnemyEvent.
    void onEnemyDied(Enemy& enemy);
    // Off the list at once (OnEnemyCountUpdatedEvent); back in its pool 0.5 s of game time later.
    void returnEnemyToPool(Enemy& enemy);
    // Following off, follower at the road's start, object inactive (free in its pool), scale 1.
    static void pushEnemyToPool(Enemy& enemy);
    // None when no enemy is listed.
    Enemy* getRandomEnemy() const;
    int enemyCount() const { return static_cast<int>(listEnemy_.size()); }
    // Enemies alive on the road, in spawn order.
    const std::vector<Enemy*>& listEnemy() const { return listEnemy_; }
    void setEnemiesPaused(bool paused);
    // Every listed enemy recomputes its speed (on OnTimeScaleChangedEvent).
    void updateEnemiesSpeed();
    // The last boss spawned.
    Enemy* finalBoss() const;
    // Whether the battle is paused now; spawns start standing then.
    bool isBattlePaused() const;

    // ---- coins, fate cards and kills ----

    // Positive amounts with the flag get the acquisition bonus; no lower bound (buyers check).
    void updateCoin(float amount, bool willApplyAcquisitionBuff);
    void updateFateCard(int amount);
    float currencyCoin() const { return currencyCoin_; }
    int currencyCoinInt() const { return currencyCoinInt_; }
    int currencyFateCard() const { return currencyFateCard_; }
    float coinAcquisitionBuff = 0;
    int roundKilledCount = 0;
    int gameKilledCount = 0;

private:
    friend class Enemy;
    // An enemy whose object goes away while listed.
    void forgetEnemy(Enemy* enemy);

    WaveBonusModifiers waveBonusBuff_;
    float roadLength_ = 0;
    engine::Vector3 spawningPoint_{};
    std::vector<Enemy*> listEnemy_;
    std::map<std::int32_t, engine::Handle<ObjectPooler>> mapEnemyPooler_;
    engine::Handle<Enemy> finalBoss_;
    float currencyCoin_ = 0;
    int currencyCoinInt_ = 0;
    int currencyFateCard_ = 0;
};

}  // namespace Quorin

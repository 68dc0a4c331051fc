#pragma once

#include "AssetData/EquipmentAsset.h"
#include "AssetData/FacingOrder.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/SpellAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/WaveBonusAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/Vector.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/Bastovar/EnemySpawnStat.h"
#include "Game/EquipmentModifiers.h"
#include "Game/Values/OutOfBattleBuffs.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/SpellTrainingModifiers.h"
#include "Game/WaveBonusModifiers.h"
#include "Helper/HeroStat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Quorin {

class Enemy;
class GcBastovar;
class IngameHeroModel;
class ObjectPooler;
struct StageAsset;
class UserProfile;

// What the player owns during one battle: the hero and its stats, the learned spells (one
// director per spell, held by handle, so a destroyed director reads as none), coins and fate
// cards (the HUD's hearts), trainings, equipment and round choices with the buff containers they
// feed, and the enemies' side: the road, the enemy pools and list, and the kills.
//
// Every command that changes a buff ends by rebuilding the hero's attack and every spell's stats
// (updateAllSpellStats). Nothing here is saved: the result screen reads the kills and the result.
class Player : public engine::Component,
               public EventListener<OnGameInitializedEvent>,
               public EventListener<OnTimeScaleChangedEvent> {
public:
    std::map<SpellId, engine::Handle<SpellDirector>> mapSpellDirector;

    // Set when the scene is built.
    engine::Handle<engine::SceneObject> shootingPoint;  // where spells start
    engine::Handle<IngameHeroModel> heroModel;          // loads the hero's model in setData
    // The looped road enemies walk; set with the stage map.
    engine::Handle<engine::SplinePath> splineComputer;
    // What a fresh enemy takes before it enters any facing zone.
    FacingOrder initFacingOrder;

    // False here; true for the battle scene's own player.
    virtual bool isReal() const { return false; }

    // Once, from the director's opening: the hero and its stats, the refresh count, the start
    // coins (hero's plus the outside bonus, without the acquisition fraction) and the hero's
    // exclusive spell at level 1.
    void setData(std::shared_ptr<HeroAsset> heroAsset, UserProfile* user);

    // ---- buffs ----
    void updateAttackPower();
    void updateAllSpellStats();
    float attackPower() const { return attackPower_; }
    const HeroStat& heroStat() const { return heroStat_; }
    const std::shared_ptr<HeroAsset>& heroAsset() const { return heroAsset_; }
    UserProfile* user() const { return user_; }
    SpellTrainingModifiers& spellTrainingBuff() { return spellTrainingBuff_; }
    const SpellTrainingModifiers& spellTrainingBuff() const { return spellTrainingBuff_; }
    EquipmentModifiers& equipmentBuff() { return equipmentBuff_; }
    const EquipmentModifiers& equipmentBuff() const { return equipmentBuff_; }
    WaveBonusModifiers& waveBonusBuff() { return waveBonusBuff_; }
    const WaveBonusModifiers& waveBonusBuff() const { return waveBonusBuff_; }
    // Stays at its neutral values; summed like the others.
    const WaveBonusModifiers& fateBuff() const { return fateBuff_; }
    const OutOfBattleBuffs& outterBuff() const { return outterBuff_; }
    const std::vector<const SpellUpgradeAsset*>& listSpellTraining() const { return listSpellTraining_; }
    const std::vector<std::shared_ptr<EquipmentAsset>>& listEquipment() const { return listEquipment_; }
    int maxSpellRefreshCount() const { return maxSpellRefreshCount_; }
    int spellRefreshCountLeft() const { return spellRefreshCountLeft_; }
    void decreaseSpellRefreshCount() { --spellRefreshCountLeft_; }

    // ---- spells ----
    // A level record: learns the spell, or raises its level (an awakening gives up the class
    // rune). A training record: applied to the training container. Raises OnSpellUpdatedEvent.
    void upgradeSpell(const SpellUpgradeAsset& upgradeAsset);
    // Refunds the table price of the spell's level (10, 20, 40, 60, 100, 150) without the
    // acquisition fraction, removes its director and raises OnSpellUpdatedEvent Remove. A spell
    // not learned: nothing. The price shown by the sale popup is the same number.
    void sellSpell(SpellId spellId);
    // The table price for selling the spell now; 0 when not learned.
    int getSellPrice(SpellId spellId) const;
    // The learned spell's level; 0 when not learned.
    int getSpellLevel(SpellId spellId) const { return learnedLevel(spellId); }
    // The level of the learned spell's director; 0 when not learned or its director is gone.
    std::int32_t learnedLevel(SpellId spellId) const;
    bool hasRuneForClass(SpellClass spellClass) const;

    // ---- round choices and equipment ----
    void addWaveBonus(const WaveBonusAsset& waveBonusAsset);
    // Raises OnBonusAssetAddedEvent with the fate card.
    void addFate(const FateAsset& fateAsset);
    // Raises OnBonusAssetAddedEvent with the curse.
    void addCurse(const CurseAsset& curseAsset);
    void addNewEquipment(std::shared_ptr<EquipmentAsset> equipmentAsset);

    // ---- coins, fate cards and kills ----
    // Positive amounts with the flag get the acquisition fraction; no lower bound (buyers check).
    void updateCoin(float amount, bool willApplyAcquisitionBuff);
    void updateFateCard(int amount);
    float currencyCoin() const { return currencyCoin_; }
    int currencyCoinInt() const { return currencyCoinInt_; }
    int currencyFateCard() const { return currencyFateCard_; }
    float coinAcquisitionBuff() const { return coinAcquisitionBuff_; }
    int roundKilledCount() const { return roundKilledCount_; }
    int gameKilledCount() const { return gameKilledCount_; }

    // ---- the road and the enemies ----
    // Measures roadLength and spawningPoint from splineComputer (on OnGameInitializedEvent).
    void measureRoad();
    float roadLength() const { return roadLength_; }
    float roadDistance() const { return roadDistance_; }
    engine::Vector3 spawningPoint() const { return spawningPoint_; }

    // Pulls an enemy of the stat's id from its pool (first inactive copy), places it at
    // enemyPoint's position (or at local zero), sets it up, applies initFacingOrder and starts it
    // on the road (following unless the battle is paused), and lists it. None when no template
    // exists for the id.
    virtual Enemy* spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject* enemyPoint = nullptr);
    // The pool of an enemy id, made on first use from the enemy's template.
    ObjectPooler* getEnemyPooler(std::int32_t enemyId);
    // Makes the pools of every enemy the stage may send, at the battle's start, so that no round
    // copies a template.
    void prewarmEnemyPoolers(const StageAsset& stage);
    // From a dying enemy: both kill counts, the kill's coins (acquisition fraction applied),
    // OnEnemyDie; an elite also gives one fate card and OnKilledEliteEnemyEvent.
    void onEnemyDied(Enemy& enemy);
    // Off the list at once (OnEnemyCountUpdatedEvent); back in its pool 0.5 s of game time later.
    void returnEnemyToPool(Enemy& enemy);
    // Following off, follower at the road's start, object inactive (free in its pool), scale 1.
    static void pushEnemyToPool(Enemy& enemy);
    // Drawn from the battle's gameplay stream; none when no enemy is listed.
    Enemy* getRandomEnemy() const;
    int enemyCount() const { return static_cast<int>(listEnemy_.size()); }
    // Enemies alive on the road, in spawn order.
    const std::vector<Enemy*>& listEnemy() const { return listEnemy_; }
    void setEnemiesPaused(bool paused);
    // Every listed enemy recomputes its speed.
    void updateEnemiesSpeed();
    // The last boss spawned.
    Enemy* finalBoss() const;
    // Whether the battle is paused now; spawns start standing then.
    bool isBattlePaused() const;

    void OnEvent(OnGameInitializedEvent) override { measureRoad(); }
    void OnEvent(OnTimeScaleChangedEvent) override { updateEnemiesSpeed(); }

protected:
    // Installs the catalogs' reader of learned levels.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Enemy;
    void learnSpell(const SpellAsset& spellAsset, int level);
    void addSpellTraining(const SpellUpgradeAsset& training);
    void removeClassRune(SpellId spellId);
    // An enemy whose object goes away while listed.
    void forgetEnemy(Enemy* enemy);

    std::shared_ptr<HeroAsset> heroAsset_;
    UserProfile* user_ = nullptr;
    HeroStat heroStat_;
    float attackPower_ = 0;
    SpellTrainingModifiers spellTrainingBuff_;
    EquipmentModifiers equipmentBuff_;
    WaveBonusModifiers waveBonusBuff_;
    WaveBonusModifiers fateBuff_;
    OutOfBattleBuffs outterBuff_;
    std::vector<const SpellUpgradeAsset*> listSpellTraining_;
    std::vector<std::shared_ptr<EquipmentAsset>> listEquipment_;
    int maxSpellRefreshCount_ = 0;
    int spellRefreshCountLeft_ = 0;
    float coinAcquisitionBuff_ = 0;
    float currencyCoin_ = 0;
    int currencyCoinInt_ = 0;
    int currencyFateCard_ = 0;
    int roundKilledCount_ = 0;
    int gameKilledCount_ = 0;

    float roadLength_ = 0;
    float roadDistance_ = 0;
    engine::Vector3 spawningPoint_{};
    std::vector<Enemy*> listEnemy_;
    std::map<std::int32_t, engine::Handle<ObjectPooler>> mapEnemyPooler_;
    engine::Handle<Enemy> finalBoss_;
};

}  // namespace Quorin

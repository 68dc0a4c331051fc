/*
 * Holds the battle state of the hero: stats and buffs, learned spells, equipment, coins, fate
 * cards and the live enemies with their pools. setData comes first, as it builds the stats the
 * rest starts from. Bonuses, fates, curses, equipment and trainings write into buff sets, after
 * which updateAllSpellStats recomputes attack power and has the spell directors update themselves.
 * An enemy is pulled from its pool in spawnEnemy, stays in listEnemy_ while it counts as live, and
 * goes back through returnEnemyToPool.
 */
#include "Game/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Log.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/SplineFollower.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/PrefabCatalog.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/IngameHeroModel.h"
#include "Helper/IngameResourceHolder.h"
#include "Helper/GameSession.h"
#include "Helper/HeroManager.h"
#include "Helper/SpellCatalog.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "Player";



// Holds a handle across the wait, not a reference, so that an enemy gone by then is skipped.
engine::Routine pushToPoolLater(engine::Handle<Enemy> enemy) {
    co_await engine::wait::seconds(BattleConstants::kWaitHalfSecond);
    if (Enemy* e = enemy.get()) Player::pushEnemyToPool(*e);
}

std::string rankName(EnemyRank rank) {
    switch (rank) {
        case EnemyRank::Elite: return "elite";
        case EnemyRank::Boss: return "boss";
        default: return "normal";
    }
}

// A missing entry reads as 0, so equipment with a single value adds nothing where a second one is
// asked for.
float firstValue(const EquipmentAsset& asset, std::size_t index) {
    return index < asset.listValue.size() ? asset.listValue[index].value : 0.0f;
}

void raiseSpellUpdated(SpellUpdateType type, SpellId spellId) {
    EventBus::TriggerEvent(OnSpellUpdatedEvent{type, spellId});
}

}  // namespace

void Player::onCreate() {
    // The hook receives the player as an argument and captures nothing, so it does not depend on
    // this object's lifetime.
    SpellCatalog::learnedSpellLevel = [](const Player& player, SpellId spellId) { return player.learnedLevel(spellId); };
}

void Player::onEnable() {
    EventListening::StartEventListener<OnGameInitializedEvent>(this);
    EventListening::StartEventListener<OnTimeScaleChangedEvent>(this);
}

void Player::onDisable() {
    EventListening::StopEventListener<OnGameInitializedEvent>(this);
    EventListening::StopEventListener<OnTimeScaleChangedEvent>(this);
}

// The order matters: hero stats and outer buffs must be ready before attack power and starting
// coins are computed, and the exclusive spell is learned last, once those numbers exist.
void Player::setData(std::shared_ptr<HeroAsset> heroAsset, UserProfile* user) {
    heroAsset_ = std::move(heroAsset);
    user_ = user;
    // With a null hero only heroAsset_ and user_ change; stats, coins and spells are left as they
    // were.
    if (!heroAsset_) return;
    if (IngameHeroModel* model = heroModel.get()) model->loadModel(heroAsset_->id);
    roadDistance_ = splineComputer ? splineComputer->length() : 0.0f;
    outterBuff_ = GameSession::buildOutterBuff();
    heroStat_ = HeroManager::getHeroStat(*heroAsset_);
    // The limit and the count left start equal: a hero stat of 2 and an outer buff of 1 set both
    // to 3.
    maxSpellRefreshCount_ = spellRefreshCountLeft_ =
        engine::saturatingCast<int>(heroStat_.rerollCount + static_cast<float>(outterBuff_.rerollCountBuff().value()));
    coinAcquisitionBuff_ = outterBuff_.startCoinBuff().acquisitionBuff();
    updateAttackPower();
    // Passing false keeps the fraction set just above from enlarging the starting coins: 100 stays
    // 100 even at 0.2.
    updateCoin(heroStat_.startCoin + static_cast<float>(outterBuff_.startCoinBuff().value()), false);
    if (auto spell = SpellCatalog::getSpellAsset(heroAsset_->exclusiveSpell)) {
        // A spell without upgrade entries has no first level to be learned at.
        if (!spell->listUpgradeAsset.empty()) learnSpell(*spell, 1);
    } else {
        engine::Log::error(kLogTopic, "hero " + std::to_string(heroAsset_->id) + " has no exclusive spell record");
    }
}

// Flat values join the base before scaling, and the fractions are summed, not compounded: attack
// 100, flat values of 20 in all and buffs of 0.1 and 0.2 give 120 * 1.3 = 156.
void Player::updateAttackPower() {
    const HeroAttackModifier* parts[] = {&waveBonusBuff_.heroAttack(), &equipmentBuff_.heroAttack(),
                                         &fateBuff_.heroAttack(), &outterBuff_.heroAttack()};
    float value = 0;
    float buff = 0;
    for (const HeroAttackModifier* m : parts) {
        value += m->value();
        buff += m->buff();
    }
    attackPower_ = (heroStat_.attack + value) * (1 + buff);
}

// Attack power goes first so that a director reading it during updateStats gets the new number.
// Call this after writing to a buff set, because the write itself notifies no director.
void Player::updateAllSpellStats() {
    updateAttackPower();
    for (auto& [id, director] : mapSpellDirector)
        if (director) director->updateStats();
}

// ---- spells

void Player::learnSpell(const SpellAsset& spellAsset, int level) {
    // The catalog's shared pointer is fetched because the director is given that, not the caller's
    // reference.
    auto asset = SpellCatalog::getSpellAsset(spellAsset.spellId);
    if (!asset) return;
    const GcBastovar* director = GcBastovar::instance();
    // The spell object hangs under the map container when there is one, otherwise under the
    // player's own object.
    engine::SceneObject* parent = director && director->mapContainer ? director->mapContainer.get() : owner();
    SpellDirector* spellDirector = nullptr;
    if (auto prefab = PrefabCatalog::getPrefabSpellDirector(asset->spellId)) {
        if (auto copy = engine::SceneObject::instantiate(*prefab->owner(), parent))
            spellDirector = copy->getComponent<SpellDirector>();
    }
    if (!spellDirector) {
        // A missing template is a content error: the spell is learned but fires nothing.
        engine::Log::error(kLogTopic, "no battle template for spell " + std::string(toString(asset->spellId)));
        spellDirector = engine::SceneObject::create(std::string(toString(asset->spellId)), parent)
                            ->addComponent<CenterPointSpellDirector>();
    }
    // Registered before setData and the event, so that code they reach can already find the spell
    // by its id.
    mapSpellDirector[asset->spellId] = spellDirector;
    spellDirector->setData(this, asset, level);
    BattleTrace::line("learn " + std::string(toString(asset->spellId)) + " level " + std::to_string(level));
    raiseSpellUpdated(SpellUpdateType::AddNew, asset->spellId);
}

// Three outcomes: an entry that is no level upgrade is a training, a spell without a director is
// learned, and a learned spell goes up one level.
void Player::upgradeSpell(const SpellUpgradeAsset& upgradeAsset) {
    if (!SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(upgradeAsset)) {
        addSpellTraining(upgradeAsset);
        BattleTrace::line("training " + std::to_string(upgradeAsset.id));
        // SpellId::None, because a training is not reported as a change to one particular spell.
        raiseSpellUpdated(SpellUpdateType::Upgrade, SpellId::None);
        return;
    }
    const SpellId id = upgradeAsset.spellId();
    auto spell = SpellCatalog::getSpellAsset(id);
    if (!spell) return;
    auto it = mapSpellDirector.find(id);
    if (it == mapSpellDirector.end() || !it->second) {
        const auto& list = spell->listUpgradeAsset;
        int level = 1;
        // The place in the list is the level: a match at index 2 gives level 3. An entry that is
        // not found leaves level 1.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (&list[i] == &upgradeAsset || list[i].id == upgradeAsset.id) level = static_cast<int>(i) + 1;
        learnSpell(*spell, level);
        return;
    }
    SpellDirector* director = it->second.get();
    // The entry is not passed on: the director moves up from the level it already holds.
    director->upgradeLevel();
    // Awakening uses up the rune of the spell's class.
    if (director->isAwakened()) removeClassRune(id);
    BattleTrace::line("level-up " + std::string(toString(id)) + " level " + std::to_string(director->spellLevel()));
    raiseSpellUpdated(SpellUpdateType::Upgrade, id);
}

void Player::addSpellTraining(const SpellUpgradeAsset& training) {
    // The list stores addresses, so the training records must outlive it.
    listSpellTraining_.push_back(&training);
    spellTrainingBuff_.applyTraining(training);
    updateAllSpellStats();
}

void Player::removeClassRune(SpellId spellId) {
    auto spell = SpellCatalog::getSpellAsset(spellId);
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    if (!spell || !holder) return;
    const SpellClass spellClass = spell->spellClass;
    auto rune = holder->runeOf(spellClass);
    if (!rune) return;
    auto found = std::find(listEquipment_.begin(), listEquipment_.end(), rune);
    // Only the first match goes; a second copy of the same rune stays in the list.
    if (found != listEquipment_.end()) listEquipment_.erase(found);
    // The flat hero attack the rune added when picked up stays.
    equipmentBuff_.classDamage().update(spellClass, -firstValue(*rune, 0));
    // Only this class's damage changed and attack power did not, so directors of other classes
    // need no update.
    for (auto& [id, director] : mapSpellDirector)
        if (director && director->spellAsset() && director->spellAsset()->spellClass == spellClass) director->updateStats();
}

// An absent spell and an emptied handle both read as level 0.
std::int32_t Player::learnedLevel(SpellId spellId) const {
    const auto it = mapSpellDirector.find(spellId);
    return it != mapSpellDirector.end() && it->second ? it->second->spellLevel() : 0;
}

int Player::getSellPrice(SpellId spellId) const {
    const int level = getSpellLevel(spellId);
    if (level <= 0) return 0;
    const auto& prices = SpellCatalog::spellSellPrices;
    // Levels beyond the table take its last price: with 3 prices, level 5 is cut to 3 and reads
    // index 2. The table needs at least one price.
    return prices[static_cast<std::size_t>(std::min<int>(level, static_cast<int>(prices.size())) - 1)];
}

void Player::sellSpell(SpellId spellId) {
    auto it = mapSpellDirector.find(spellId);
    if (it == mapSpellDirector.end() || !it->second) return;
    // The table price, without the acquisition fraction: what the sale popup showed.
    updateCoin(static_cast<float>(getSellPrice(spellId)), false);
    // Destroyed only after the price is read, since the price depends on the spell's level. The
    // event follows the erase, so listeners find the spell gone.
    it->second->destroy();
    mapSpellDirector.erase(it);
    raiseSpellUpdated(SpellUpdateType::Remove, spellId);
}

bool Player::hasRuneForClass(SpellClass spellClass) const {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    auto rune = holder ? holder->runeOf(spellClass) : nullptr;
    // Runes are compared by pointer, so the equipped one must be the same object that the holder
    // hands out.
    return rune && std::find(listEquipment_.begin(), listEquipment_.end(), rune) != listEquipment_.end();
}

// ---- round choices and equipment

void Player::addWaveBonus(const WaveBonusAsset& asset) {
    // The meaning of value1 depends on the id: a buff amount, a number of coins or a number of
    // fate cards.
    const float x = asset.value1;
    switch (asset.id) {
        case 1: waveBonusBuff_.heroAttack().updateBuff(x); break;
        case 2: waveBonusBuff_.spellStat().stat().critDamage += x; break;
        case 3: waveBonusBuff_.spellStat().stat().critRate += x; break;
        // Coins from a bonus are raised by the acquisition fraction, unlike starting coins and
        // sales.
        case 4: updateCoin(x, true); break;
        case 5: waveBonusBuff_.classDamage().update(SpellClass::Magic, x); break;
        case 6:
            waveBonusBuff_.monsterBuff().updateMovementSpeed(x);
            // Enemies already on the road must be told, or they would keep the speed worked out
            // before the bonus.
            updateEnemiesSpeed();
            break;
        case 7: waveBonusBuff_.monsterBuff().updateTakeMoreDamage(x); break;
        case 8: waveBonusBuff_.classDamage().update(SpellClass::Nature, x); break;
        case 9: waveBonusBuff_.classDamage().update(SpellClass::Physic, x); break;
        case 10: updateFateCard(engine::saturatingCast<int>(x)); break;
        default: break;
    }
    updateAllSpellStats();
}

void Player::addFate(const FateAsset& asset) {
    const float x = asset.value1;
    // Stays null unless case 6 or 7 finds something to offer.
    std::shared_ptr<EquipmentAsset> claim;
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    switch (asset.id) {
        // Class damage from a fate goes into the wave bonus set, where it adds up with wave
        // bonuses and curses.
        case 1: waveBonusBuff_.classDamage().update(SpellClass::Chaos, x); break;
        case 2: updateCoin(x, true); break;
        case 3: waveBonusBuff_.classDamage().update(SpellClass::Magic, x); break;
        case 4: waveBonusBuff_.classDamage().update(SpellClass::Nature, x); break;
        case 5: waveBonusBuff_.classDamage().update(SpellClass::Physic, x); break;
        case 6:
            if (holder) {
                std::vector<std::shared_ptr<EquipmentAsset>> sameGrade;
                for (const auto& e : holder->listEquipmentAsset)
                    if (e && e->grade == asset.grade) sameGrade.push_back(e);
                // The upper bound is exclusive, so an empty list would leave no index to draw.
                if (!sameGrade.empty())
                    claim = sameGrade[static_cast<std::size_t>(
                        BattleRandom::rewards().range(0, static_cast<int>(sameGrade.size())))];
            }
            break;
        case 7:
            // Draws 1 to 4 and casts the number straight to SpellClass, so renumbering that enum
            // changes which rune is offered.
            if (holder) claim = holder->runeOf(static_cast<SpellClass>(BattleRandom::rewards().range(1, 5)));
            break;
        default: break;
    }
    updateAllSpellStats();
    OnBonusAssetAddedEvent::trigger(&asset);
    // The equipment is added only when the player claims it in the popup.
    if (claim) {
        auto* hub = CanvasGlobal::instance();
        auto* director = GcBastovar::instance();
        // The popup is opened through the director so that the battle pauses while it is shown.
        // Without a hub or a director nothing is offered.
        if (hub && director) director->showPopupWithPausing(hub->showPopupClaimEquipmentBase(claim));
    }
}

void Player::addCurse(const CurseAsset& asset) {
    // The sign is applied below: an amount of 0.1 lowers hero attack or class damage by 0.1, but
    // raises enemy speed or health, since there more is worse for the player.
    const float x = asset.value1;
    switch (asset.id) {
        case 1: waveBonusBuff_.heroAttack().updateBuff(-x); break;
        // Enemies already on the road keep their speed until they next recompute it.
        case 2: waveBonusBuff_.monsterBuff().updateMovementSpeed(x); break;
        case 3: waveBonusBuff_.classDamage().update(SpellClass::Nature, -x); break;
        case 4: waveBonusBuff_.classDamage().update(SpellClass::Physic, -x); break;
        case 5: waveBonusBuff_.classDamage().update(SpellClass::Magic, -x); break;
        case 6: waveBonusBuff_.classDamage().update(SpellClass::Chaos, -x); break;
        case 7: waveBonusBuff_.monsterBuff().updateHpBuff(x); break;
        default: break;
    }
    updateAllSpellStats();
    OnBonusAssetAddedEvent::trigger(&asset);
}

void Player::addNewEquipment(std::shared_ptr<EquipmentAsset> asset) {
    if (!asset) return;
    // Duplicates are kept, and each copy adds its values again.
    listEquipment_.push_back(asset);
    // The first value counts twice for equipment with a class: as damage of that class and as flat
    // hero attack.
    const float p = firstValue(*asset, 0);
    const float q = firstValue(*asset, 1);
    if (asset->affectedClass != SpellClass::None) equipmentBuff_.classDamage().update(asset->affectedClass, p);
    equipmentBuff_.heroAttack().updateValue(p);
    SpellStat& stat = equipmentBuff_.spellStat().stat();
    // The id alone decides which stat the second value raises; for ids not listed it has no
    // effect.
    switch (asset->id) {
        case 2: case 6: case 7: case 12: case 17: stat.critDamage += q; break;
        case 4: case 10: case 14: case 16: case 23: stat.projectileSpeed += q; break;
        case 9: case 11: case 21: case 22: case 24: stat.range += q; break;
        case 15: case 18: case 19: case 25: case 27: stat.critRate += q; break;
        default: break;
    }
    updateAllSpellStats();
    EventBus::TriggerEvent(OnEquipmentAddedEvent{});
}

// ---- the road and the enemies

void Player::measureRoad() {
    // Without a road the length is 0 and the spawning point is a default vector.
    const engine::SplinePath* road = splineComputer.get();
    roadLength_ = road ? road->length() : 0.f;
    spawningPoint_ = road ? road->evaluate(0) : engine::Vector3{};
}

bool Player::isBattlePaused() const {
    const GcBastovar* director = GcBastovar::instance();
    // No director reads as not paused.
    return director && director->isPaused();
}

// Builds the pool for an enemy kind on the first request and returns the stored one afterwards. An
// entry whose pool no longer exists is built anew.
ObjectPooler* Player::getEnemyPooler(std::int32_t enemyId) {
    if (auto it = mapEnemyPooler_.find(enemyId); it != mapEnemyPooler_.end() && it->second)
        return it->second.get();
    const engine::Handle<Enemy> prefab = PrefabCatalog::getPrefabEnemy(enemyId);
    // Nothing is stored for a missing prefab, so the next request looks it up again and spawnEnemy
    // returns null meanwhile.
    if (!prefab) return nullptr;
    engine::Handle<engine::SceneObject> holder =
        engine::SceneObject::create("EnemyPool_" + std::to_string(enemyId), owner());
    auto* pool = holder->addComponent<ObjectPoolerInactive>();
    // A round's walkers are all of one kind and may still be out when the next round of that kind
    // comes: room for two rounds. Elites and bosses come one at a time.
    if (const GcBastovar* director = GcBastovar::instance(); director && director->stageAsset()) {
        const StageAsset& stage = *director->stageAsset();
        // With 20 monsters per round the pool gets room for at least 40; a larger initSize is
        // kept.
        if (std::ranges::find(stage.listAvailableEnemyId, enemyId) != stage.listAvailableEnemyId.end())
            pool->initSize = std::max(pool->initSize, 2 * stage.monsterPerRound);
    }
    pool->setTemplate(engine::Handle<engine::SceneObject>(prefab->owner()));
    mapEnemyPooler_[enemyId] = pool;
    return pool;
}

// Called for its effect on the pool map, so that the first spawn of a kind need not build its
// pool. The end ids are one past the last.
void Player::prewarmEnemyPoolers(const StageAsset& stage) {
    for (const std::int32_t id : stage.listAvailableEnemyId) getEnemyPooler(id);
    for (std::int32_t id = GameSession::kFirstEliteId; id < GameSession::kEndEliteId; ++id) getEnemyPooler(id);
    for (std::int32_t id = GameSession::kFirstBossId; id < GameSession::kEndBossId; ++id) getEnemyPooler(id);
}

Enemy* Player::spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject* enemyPoint) {
    ObjectPooler* pool = getEnemyPooler(stat.enemyId);
    Enemy* enemy = pool ? pool->pullCastedObject<Enemy>(true) : nullptr;
    if (!enemy) return nullptr;
    engine::SceneObject* object = enemy->owner();
    // Without a point the enemy starts at the origin of its parent object.
    if (enemyPoint)
        object->setPosition(enemyPoint->position());
    else
        object->setLocalPosition({});
    // Must come before startFollow, which is given the speed the enemy has after its setup.
    enemy->setupSpawn(stat, this);
    enemy->updateFacingOrder(initFacingOrder);
    if (EnemyPathFollower* f = enemy->pathFollower()) f->startFollow(enemy, enemy->speed(), false);
    // setEnemiesPaused reaches only enemies already in the list, so one spawned during a pause has
    // to be paused here.
    enemy->setPaused(isBattlePaused());
    // Listed before the count event below, so that listeners read the new count.
    listEnemy_.push_back(enemy);
    if (BattleTrace::enabled())
        BattleTrace::line(std::string("spawn ") + rankName(stat.rank) + " id " + std::to_string(stat.enemyId) +
                          " hp " + std::to_string(enemy->hp()));
    OnEnemyCountUpdatedEvent::trigger();
    // A later boss replaces an earlier one here.
    if (enemy->isBoss()) finalBoss_ = enemy;
    if (SoundManager* sound = SoundManager::instance()) {
        if (enemy->isElite())
            sound->playEliteAppeaer();
        else if (enemy->isBoss())
            sound->playBossAppeaer();
    }
    return enemy;
}

// Handles counts and rewards only; the enemy stays in listEnemy_ until returnEnemyToPool or
// forgetEnemy takes it out.
void Player::onEnemyDied(Enemy& enemy) {
    roundKilledCount_ = engine::saturatingAdd(roundKilledCount_, 1);
    gameKilledCount_ = engine::saturatingAdd(gameKilledCount_, 1);
    const GcBastovar* director = GcBastovar::instance();
    const float coins = director && director->stageAsset() ? director->stageAsset()->coinPerMonster : 0.f;
    // Kill coins are raised by the acquisition fraction: 2 coins at 0.5 pay 3. Without a stage the
    // kill pays 0.
    updateCoin(coins, true);
    if (BattleTrace::enabled())
        BattleTrace::line(std::string("kill ") + rankName(enemy.stat().rank) + " id " +
                          std::to_string(enemy.stat().enemyId) + " kills " + std::to_string(gameKilledCount_));
    OnEnemyDie::trigger(engine::Handle<Enemy>(&enemy));
    if (enemy.isElite()) {
        updateFateCard(1);
        EventBus::TriggerEvent(OnKilledEliteEnemyEvent{});
    }
}

// The enemy leaves the live list at once, so it is no longer counted or picked by getRandomEnemy,
// while its object stays active until the wait ends.
void Player::returnEnemyToPool(Enemy& enemy) {
    forgetEnemy(&enemy);
    startRoutine(pushToPoolLater(engine::Handle<Enemy>(&enemy)));
}

void Player::forgetEnemy(Enemy* enemy) {
    const auto it = std::find(listEnemy_.begin(), listEnemy_.end(), enemy);
    // An enemy not in the list raises no event, so a repeated call has no effect.
    if (it == listEnemy_.end()) return;
    listEnemy_.erase(it);
    OnEnemyCountUpdatedEvent::trigger();
}

void Player::pushEnemyToPool(Enemy& enemy) {
    enemy.resetForPool();
    if (engine::SceneObject* o = enemy.owner()) {
        // Tweens are stopped before the scale is reset, or a running one could change it again and
        // the next spawn would start at the wrong size.
        engine::Tweens::kill(o);
        o->setActive(false);
        o->setLocalScale(engine::Vector3::one());
    }
}

Enemy* Player::getRandomEnemy() const {
    // With no enemies there is no valid index to draw.
    if (listEnemy_.empty()) return nullptr;
    return listEnemy_[static_cast<std::size_t>(BattleRandom::gameplay().range(0, enemyCount()))];
}

void Player::setEnemiesPaused(bool paused) {
    // setPaused must not add or remove enemies, as that would invalidate this loop over
    // listEnemy_.
    for (Enemy* e : listEnemy_) e->setPaused(paused);
}

void Player::updateEnemiesSpeed() {
    for (Enemy* e : listEnemy_) e->updateMovementSpeed();
}

// Null until a boss has spawned, and again once the handle no longer resolves.
Enemy* Player::finalBoss() const { return finalBoss_.get(); }

// ---- coins and fate cards

void Player::updateCoin(float amount, bool willApplyAcquisitionBuff) {
    // Only gains are scaled: at a fraction of 0.2, 10 becomes 12 while -10 stays -10.
    if (amount > 0 && willApplyAcquisitionBuff) amount *= 1 + coinAcquisitionBuff_;
    currencyCoin_ += amount;
    // The whole number is taken from the exact total each time, so fractions are not lost: two
    // gains of 0.5 add one full coin.
    currencyCoinInt_ = engine::saturatingCast<int>(currencyCoin_);
    OnIngameCoinUpdatedEvent::trigger();
}

void Player::updateFateCard(int amount) {
    // The sum stops at the limits of int instead of wrapping around.
    currencyFateCard_ = engine::saturatingAdd(currencyFateCard_, amount);
    EventBus::TriggerEvent(OnIngameFateCardUpdatedEvent{});
}

}  // namespace Quorin

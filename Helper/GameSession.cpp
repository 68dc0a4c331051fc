/*
 * Keeps the static state of the current run and guards the way into battle. An entry check charges
 * the cost inside a save batch, and only after a successful charge does enterGame record the
 * stage, start the scene transition and report to the quests. The remaining functions hold the
 * clock and game speed, keep the saved boost count, and compute enemy ids, health, buffs and enemy
 * lists. The list helpers hand out shared static lists, so a result has to be used before the next
 * call that refills it.
 */
#include "Helper/GameSession.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/Saturate.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SceneNames.h"
#include "Framework/Utility/ListUtility.h"
#include "Framework/Utility/SceneTransition.h"
#include "Framework/Utility/SoundManager.h"
#include "Helper/CollectionCatalog.h"
#include "Helper/CurrencyStore.h"
#include "Helper/QuestManager.h"
#include "Helper/RelicManager.h"
#include "Helper/ResearchManager.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Helper/TowerManager.h"

namespace Quorin {

namespace {

}  // namespace

void GameSession::setStageId(std::int32_t stageId, std::int32_t mapId) {
    stageId_ = stageId;
    mapId_ = mapId;
    playMode_ = getPlayMode(stageId);
    // Derived here together with the mode, so the two can't disagree: 3500 is an endless dungeon,
    // 2999 a dungeon that is not.
    isModeDungeonEndless_ = playMode_ == PlayMode::Dungeon && stageId >= 3000 && stageId < 4000;
}

PlayMode GameSession::getPlayMode(std::int32_t stageId) {
    // The tests run from the highest range down, and each relies on the one before it: 10000 is
    // MagicTower, 9999 and 1000 are Dungeon, 999 is Stage.
    return stageId > 9999 ? PlayMode::MagicTower
           : stageId > 999 ? PlayMode::Dungeon
           : stageId > 0   ? PlayMode::Stage
                           : PlayMode::None;
}

void GameSession::enterGame(const StageInfo& stageInfo) {
    // The ids and mode are set before the transition is requested, so whatever reads them from
    // then on sees the new stage.
    setStageId(stageInfo.stageId, stageInfo.mapId);
    SceneTransition::performSceneTransition(std::string(SceneNames::battle), kEnterFadeIn, kEnterStay,
                                            kEnterFadeOut);
    QuestManager::onEnterGame(stageInfo.stageId);
}

bool GameSession::checkToEnterGameStage(std::int32_t stageIndex) {
    const StageInfo info = StageProgress::getStageInfo(stageIndex);
    // The spend and the quest step of entering are one step for the player.
    engine::PrefStore::Batch batch;
    const bool ok = StaminaStore::tryToConsume(StaminaStore::getStaminaCostForStage(info.stageId), false);
    if (ok)
        enterGame(info);
    else if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showPopupBuyStamina();
    return ok;
}

bool GameSession::checkToEnterGameDungeon(const StageInfo& stageInfo) {
    const std::int32_t id = stageInfo.stageId;
    // Opened before the ticket is spent, so the charge and the saves made while entering belong to
    // the same batch.
    engine::PrefStore::Batch batch;
    bool ok = false;
    // Integer division picks the dungeon: 2999 / 1000 is 2, a soul ticket. An id of 10000 gives 10
    // and is turned away before any charge.
    switch (id / 1000) {
        case 1: ok = GoldDungeonTicketCurrency::tryToConsume(1); break;
        case 2: ok = SoulDungeonTicketCurrency::tryToConsume(1); break;
        case 3: ok = TimeDungeonTicketCurrency::tryToConsume(1); break;
        default: return false;
    }
    if (!ok) return false;
    enterGame(StageInfo(stageInfo));
    return true;
}

void GameSession::setTimeGetter(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter) {
    timeGetter_ = std::move(timeGetter);
    deltaTimeGetter_ = std::move(deltaTimeGetter);
}

float GameSession::getTimeWithOffset(float offset) { return (timeGetter_ ? timeGetter_() : 0.f) + offset; }

bool GameSession::setTimeScale(float value) {
    // The negated comparison also catches NaN, for which value > 0 is false; infinity passes that
    // test and needs the second one.
    if (!(value > 0) || !std::isfinite(value)) {
        engine::Log::error("GameSession", "game speed " + std::to_string(value) + " refused");
        return false;
    }
    timeScale_ = value;
    SoundManager::gameSpeed = value;
    // Raised after both speeds are written, so a listener that reads them back gets the new value.
    EventBus::TriggerEvent(OnTimeScaleChangedEvent{});
    return true;
}

std::int32_t GameSession::getSpeedBoostAppliedCount() {
    return engine::PrefStore::getInt(std::string(kSpeedBoostCountKey), 0);
}

void GameSession::increaseSpeedBoostAppliedCount() {
    const std::int32_t count = getSpeedBoostAppliedCount();
    // Adding 1 to the largest int would be signed overflow, so the count stays there and nothing
    // is written.
    if (count == std::numeric_limits<std::int32_t>::max()) return;
    engine::PrefStore::setInt(std::string(kSpeedBoostCountKey), count + 1);
    engine::PrefStore::save();
}

// There is no separate saved flag: the tenth counted boost makes this true, and it stays true as
// long as the count does not drop.
bool GameSession::isClaimedSpeedBoostPermanently() { return getSpeedBoostAppliedCount() >= speedBoostPermanentCount; }

std::int32_t GameSession::getRandomEliteBossId(EnemyRank enemyLevel) {
    switch (enemyLevel) {
        case EnemyRank::Boss: return engine::Random::range(kFirstBossId, kEndBossId);
        case EnemyRank::Elite: return engine::Random::range(kFirstEliteId, kEndEliteId);
        default: return 0;
    }
}

// Draws only from the caller's stream and leaves the global generator untouched; ranks without a
// case consume no draw.
std::int32_t GameSession::getRandomEliteBossId(EnemyRank enemyLevel, engine::RandomStream& random) {
    switch (enemyLevel) {
        case EnemyRank::Boss: return random.range(kFirstBossId, kEndBossId);
        case EnemyRank::Elite: return random.range(kFirstEliteId, kEndEliteId);
        default: return 0;
    }
}

std::int32_t GameSession::getMaxDisplayRound(const StageAsset& stageAsset) {
    const std::int32_t total = stageAsset.totalRounds;
    const std::int32_t range = stageAsset.waveBonusRoundRange;
    // Content may hold 0 or -1 here: 0 leaves the whole total over, -1 nothing (and the lowest
    // int divided by -1 would overflow).
    const std::int32_t rem = range == 0 ? total : range == -1 ? 0 : total % range;
    // With a range of 10, 21 rounds leave 1 over and show as 20, while 25 stay 25. A range of 1
    // never leaves anything over.
    return rem == 1 ? total - 1 : total;
}

std::int32_t GameSession::getBossHp(std::int32_t roundIndex) {
    if (roundIndex <= 0) return 10000;
    const double r = roundIndex;
    // Round 3 gives 10000 + 3500 * 3 * 4 = 52000. The product is taken in double because from
    // round 783 on the result no longer fits an int.
    return engine::saturatingCast<std::int32_t>(10000 + 3500 * r * (r + 1));
}

std::int32_t GameSession::getMinionHp(std::int32_t roundIndex, std::int32_t waveIndex, std::int32_t grade) {
    // In double: exact wherever the result fits an int, and no overflow where it does not.
    const double base = 7.0 * waveIndex * (static_cast<double>(roundIndex) + 1) + 5;
    // Grade 2 triples the constant 5 as well: round 2, wave 4 gives 7 * 4 * 3 + 5 = 89, or 267 for
    // grade 2.
    return engine::saturatingCast<std::int32_t>(grade == 2 ? base * 3 : base);
}

OutOfBattleBuffs GameSession::buildOutterBuff() {
    OutOfBattleBuffs buff;
    // The sum is taken at the moment of the call; a buff gained later needs a new build.
    buff.addBuff(RelicManager::buildRelicBuff());
    buff.addBuff(CollectionCatalog::buildCollectionBuff());
    buff.addBuff(TowerManager::buildTowerBuff());
    buff.addBuff(ResearchManager::buildResearchBuff());
    return buff;
}

// Slice and extract both fill this list, so a call of either replaces the other's result. Neither
// may be given this list as input, because it is cleared before the input is read.
GameSession::EnemyList& GameSession::resultList() {
    static EnemyList list;
    return list;
}

GameSession::EnemyList& GameSession::samplePool() {
    static EnemyList list;
    return list;
}

GameSession::EnemyList& GameSession::sampleResult() {
    static EnemyList list;
    return list;
}

const GameSession::EnemyList* GameSession::sampleNonAlloc(const EnemyList* list, std::int32_t count) {
    if (!list || list->empty()) return nullptr;
    EnemyList& pool = samplePool();
    EnemyList& result = sampleResult();
    pool.clear();
    result.clear();
    // Entries are drawn from a copy, which keeps the caller's list intact. A count above the
    // list's size ends when the pool runs out, and a count of 0 or less returns an empty list, not
    // null.
    pool.insert(pool.end(), list->begin(), list->end());
    for (std::int32_t i = 0; i < count && !pool.empty(); ++i) result.push_back(ListUtility::takeOne(pool));
    return &result;
}

const GameSession::EnemyList* GameSession::sliceNonAlloc(const EnemyList* list, std::int32_t start,
                                                         std::int32_t end) {
    if (!list || list->empty()) return nullptr;
    EnemyList& result = resultList();
    result.clear();
    // For five entries, start 1 and end 3 give indices 1, 2 and 3, and end -1 becomes 4. The
    // 64-bit index can step past the largest 32-bit end without overflowing.
    const std::int64_t last = end == -1 ? static_cast<std::int64_t>(list->size()) - 1 : end;
    for (std::int64_t i = std::max<std::int64_t>(start, 0); i <= last && i < static_cast<std::int64_t>(list->size()); ++i)
        result.push_back((*list)[static_cast<std::size_t>(i)]);
    return &result;
}

const GameSession::EnemyList* GameSession::extractToListNonAlloc(const EnemyList* list) {
    if (!list || list->empty()) return nullptr;
    EnemyList& result = resultList();
    result.clear();
    result.insert(result.end(), list->begin(), list->end());
    return &result;
}

}  // namespace Quorin

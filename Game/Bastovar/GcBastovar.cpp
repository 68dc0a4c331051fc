/*
 * Runs one battle from loading its stage to its result screen. After the opening, one routine
 * advances the battle clock and broadcasts each step, while another compares that clock with the
 * round and boss times and starts a spawning routine per round. Pausing works by holding these
 * routines at their waits, so the clock and all times measured on it stand still together. endGame
 * stops them, moves the phase to Ended and hands over to the settlement and the result popup.
 */
#include "Game/Bastovar/GcBastovar.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Time.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Game/PrefabCatalog.h"
#include "Engine/Saturate.h"
#include "Framework/Utility/SessionRecorder.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/BattleTrace.h"
#include "Game/Bastovar/StageMap.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"
#include "Helper/HeroManager.h"
#include "Helper/QuestManager.h"
#include "Helper/StageProgress.h"
#include "Helper/UserProfile.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "GcBastovar";
// A round whose normal monsters have 1000 hit points gives its elite or boss 4500.
constexpr float kEliteBossHpFactor = 4.5f;
constexpr float kMinCompletePercent = 0.05f;
constexpr double kOpeningWait = 0.1;
constexpr double kClockStartWait = 1;
constexpr double kResultDelay = 1;


}  // namespace

void GcBastovar::onCreate() {
    instance_ = this;
    BattleRandom::begin();
    // Plain pointers checked against the published instance: the session's getters are static
    // and may outlive every object (a handle in them would outlive the engine at exit).
    GameSession::setTimeGetter([this] { return instance() == this ? time_ : 0.0f; },
                               [this] { return instance() == this ? deltaTime_ : 0.0f; });
    GameSession::roundIdReader = [] {
        const GcBastovar* battle = instance();
        return battle ? std::int32_t{battle->roundId()} : 0;
    };
    loadStage();
}

void GcBastovar::onDestroy() {
    // The session's getters read the clock of this battle only while it exists.
    if (instance_.get() == this || !instance_) GameSession::setTimeGetter({}, {});
}

void GcBastovar::onFirstFrame() { startRoutine(opening(this)); }

void GcBastovar::setStageAsset(std::shared_ptr<StageAsset> stageAsset) {
    stageAsset_ = std::move(stageAsset);
    // Tells loadStage that the stage was handed in, so it does not replace it with the session's.
    stageGiven_ = stageAsset_ != nullptr;
    // Dividing by one more than the count keeps the last monster ahead of the next round: 20
    // seconds and 9 monsters give an interval of 2, with the last due at 18.
    if (stageAsset_)
        monsterSpawnInterval_ =
            static_cast<float>(stageAsset_->roundDuration) / static_cast<float>(stageAsset_->monsterPerRound + 1);
}

void GcBastovar::loadStage() {
    // Comes first, because the map and stage lookups below read the ids from the session.
    if (testStage) GameSession::setStageId(stageIdForTest, mapIdForTest);
    // A map already set in the scene is kept.
    if (!stageMap && mapContainer) {
        if (auto prefab = PrefabCatalog::getPrefabStageMap(GameSession::mapId())) {
            auto copy = engine::SceneObject::instantiate(*prefab->owner(), mapContainer.get());
            if (copy) stageMap = copy->getComponent<StageMap>();
        }
    }
    if (!stageGiven_) setStageAsset(PrefabCatalog::getStageAsset(GameSession::stageId()));
    // The handed-in stage counts for one load; the next one asks the catalog again.
    stageGiven_ = false;
    useEndlessCurve_ = GameSession::isModeDungeonEndless();
}

void GcBastovar::setUpPlayer() {
    if (!player) return;
    const std::int32_t heroId = testHero ? heroIdForTest : HeroManager::pickedHeroId();
    std::shared_ptr<HeroAsset> hero = HeroManager::getHeroAsset(heroId);
    if (!hero) {
        engine::Log::error(kLogTopic, "no hero record " + std::to_string(heroId));
        return;
    }
    player->setData(hero, UserProfile::mainUser());
}

engine::wait::WaitAwaiter GcBastovar::waitWhilePausing() {
    return engine::wait::until([this] {
        // A popup destroyed without reporting its close would otherwise hold the battle for good,
        // so the list is cleaned on each check.
        dropGonePopups();
        return !isPaused_;
    });
}

engine::wait::WaitAwaiter GcBastovar::waitWhileBusy() {
    return engine::wait::until([this] {
        dropGonePopups();
        return !isBusy();
    });
}

// The order matters: the player gets his hero before the enemy pools are warmed, and the map
// finishes scaling in before the clock and the spawning start.
engine::Routine GcBastovar::opening(GcBastovar* self) {
    engine::Log::info(kLogTopic, "battle map " + std::to_string(GameSession::mapId()) + " stage " +
                                      std::to_string(GameSession::stageId()));
    self->setGamePhase(BattlePhase::Defense);
    co_await engine::wait::seconds(kOpeningWait);
    // No round yet: startNewRound raises the index before using it, so the first round has index
    // 0.
    self->roundIndex_ = -1;
    GameSession::setTimeScale(1);
    self->setUpPlayer();
    if (self->player && self->stageAsset_) self->player->prewarmEnemyPoolers(*self->stageAsset_);
    if (self->stageMap) co_await self->stageMap->scaleIn();
    self->startRoutine(coroutineLifetime(self));
    self->startRoutine(coroutineSpawnEnemy(self));
    EventBus::TriggerEvent(OnGameInitializedEvent{});
}

void GcBastovar::step() {
    // A frame of 0.02 s at game speed 2 moves the clock by 0.04. Both values are stored before the
    // broadcast, so subscribers read the step they are in.
    const float step = engine::Time::deltaTime() * GameSession::timeScale();
    time_ += step;
    deltaTime_ = step;
    if (!onGameFrame_.empty()) onGameFrame_.invoke();
}

engine::Routine GcBastovar::coroutineLifetime(GcBastovar* self) {
    co_await engine::wait::seconds(kClockStartWait);
    co_await self->waitWhileBusy();
    while (true) {
        // The loop's only suspension point: it has to yield once a frame even when nothing holds
        // the battle.
        co_await self->waitWhileBusy();
        self->step();
    }
}

engine::Routine GcBastovar::coroutineSpawnEnemy(GcBastovar* self) {
    co_await engine::wait::seconds(kClockStartWait);
    co_await self->waitWhileBusy();
    while (true) {
        // Without a stage the total is 0 and the index -1, so the test below starts no round.
        const int totalRounds = self->stageAsset_ ? self->stageAsset_->totalRounds : 0;
        if (self->nextRoundTime_ < self->time_ && self->roundIndex_ < totalRounds - 1) self->startNewRound();
        // A start time above 0 marks the boss round as begun; until then its timer is not checked.
        if (self->roundBossStartTime_ > 0 && self->stageAsset_ &&
            self->time_ > self->roundBossStartTime_ + static_cast<float>(self->stageAsset_->bossDuration)) {
            BattleTrace::line("boss timer out");
            self->endGame(BattleResult::Lose);
        }
        co_await self->waitWhileBusy();
    }
}

void GcBastovar::startNewRound() {
    // A next-wave request in the last round would start a round past the last.
    if (!stageAsset_ || roundIndex_ >= stageAsset_->totalRounds - 1) return;
    // The index counts from 0 while the stage's round ids count from 1, hence the + 1 in the
    // comparisons with bossRoundId.
    ++roundIndex_;
    startRoutine(coroutineSpawnEnemyInRound(this));
    // Measured from now, not from the planned time, so a wave called early still gets its full
    // duration.
    nextRoundTime_ = time_ + static_cast<float>(stageAsset_->roundDuration);
    if (stageAsset_->bossRoundId == roundIndex_ + 1) roundBossStartTime_ = time_;
    if (BattleTrace::enabled())
        BattleTrace::line("round " + std::to_string(roundId()) + " start" + (isBossRound() ? " boss" : "") +
                          (isEliteRound() ? " elite" : ""));
    EventBus::TriggerEvent(OnNewRoundStart{});
}

engine::Routine GcBastovar::coroutineSpawnEnemyInRound(GcBastovar* self) {
    // The reference does not share ownership: the stage record must stay in place while this
    // routine runs.
    const StageAsset& stage = *self->stageAsset_;
    int monsterIndexInRound = 0;
    const bool isRoundOfBoss = self->isBossRound();
    const bool isRoundOfElite = self->isEliteRound();
    const int totalMonstersInRound = isRoundOfBoss ? 1 : stage.monsterPerRound;
    // The first monster comes one interval into the round, not at its start.
    float nextMonsterTime = self->time_ + self->monsterSpawnInterval_;
    const auto& ids = stage.listAvailableEnemyId;
    // Drawn once, so the normal monsters of a round are all of one kind; the upper bound must be
    // exclusive for the index to stay in the list.
    const std::int32_t roundEnemyId =
        ids.empty() ? 0 : ids[static_cast<std::size_t>(BattleRandom::gameplay().range(0, static_cast<int>(ids.size())))];
    while (monsterIndexInRound < totalMonstersInRound) {
        co_await self->waitWhileBusy();
        // Compared with the battle clock, so a pause delays the spawns by its own length.
        if (self->time_ > nextMonsterTime) {
            const EnemyRank rank = isRoundOfBoss                               ? EnemyRank::Boss
                                   : (isRoundOfElite && monsterIndexInRound == 0) ? EnemyRank::Elite
                                                                                  : EnemyRank::Normal;
            const EnemySpawnStat stat = self->buildSpawnStat(rank, roundEnemyId);
            if (self->player) self->player->spawnEnemy(stat, nullptr);
            // Added to the planned time, so a late frame does not push back the rest: with an
            // interval of 2 from time 10, monsters are due at 12, 14 and 16. A long frame catches
            // up one monster per pass.
            nextMonsterTime += self->monsterSpawnInterval_;
            ++monsterIndexInRound;
        }
    }
}

bool GcBastovar::isEliteRound() const {
    if (!stageAsset_) return false;
    const int r = roundIndex_ + 1;
    // Neither the round before the boss nor any later one is elite: with the boss in round 20 and
    // a range of 5, the elite rounds are 5, 10 and 15.
    if (r >= stageAsset_->bossRoundId - 1) return false;
    const int range = stageAsset_->eliteRoundRange;
    // A range of 0 turns elites off and -1 makes each round before that limit elite; 0 must also
    // be caught before the modulo.
    if (range == 0) return false;
    if (range == -1) return true;
    return r % range == 0;
}

float GcBastovar::getBossTimeLeft() const {
    if (!stageAsset_) return 0;
    return std::max(roundBossStartTime_ + static_cast<float>(stageAsset_->bossDuration) - time_, 0.0f);
}

float GcBastovar::getCompletePercent() const {
    // A win counts as complete whatever the round. Otherwise the index is the number of rounds
    // passed: 5 of 20 gives 0.25, and the first round gives the floor of 0.05.
    if (gameResult_ == BattleResult::Win) return 1;
    if (!stageAsset_ || stageAsset_->totalRounds <= 0) return kMinCompletePercent;
    return std::clamp(static_cast<float>(roundIndex_) / static_cast<float>(stageAsset_->totalRounds),
                      kMinCompletePercent, 1.0f);
}

std::int64_t GcBastovar::getMonsterHp(int roundIndex) const {
    if (!stageAsset_) return 0;
    const float first = static_cast<float>(stageAsset_->firstRoundMonsterHp);
    const float last = static_cast<float>(stageAsset_->lastRoundMonsterHp);
    // Runs from 0 in the first round to 1 in the last. With 11 rounds from 100 to 1100 hit points
    // and no curve, index 5 gives 0.5 and so 600.
    const float x = static_cast<float>(roundIndex) / static_cast<float>(stageAsset_->totalRounds - 1);
    const engine::KeyframeCurve& curve = useEndlessCurve_ ? monsterHpCurveEndless : monsterHpCurve;
    // Without an authored curve the hit points rise in a straight line.
    const float y = curve.empty() ? x : curve.evaluate(x);
    return engine::saturatingCast<std::int64_t>(first + y * (last - first));
}

EnemySpawnStat GcBastovar::buildSpawnStat(EnemyRank rank, std::int32_t roundEnemyId) {
    EnemySpawnStat stat;
    stat.rank = rank;
    const std::int64_t hp = getMonsterHp(roundIndex_);
    if (rank == EnemyRank::Normal) {
        stat.enemyId = roundEnemyId;
        stat.hp = hp;
    } else {
        stat.enemyId = GameSession::getRandomEliteBossId(rank, BattleRandom::gameplay());
        // The cast saturates, so a product too large for the integer type stops at its limit.
        stat.hp = engine::saturatingCast<std::int64_t>(static_cast<float>(hp) * kEliteBossHpFactor);
    }
    return stat;
}

void GcBastovar::setGamePhase(BattlePhase phase) {
    // A battle never leaves Ended.
    if (gamePhase_ == BattlePhase::Ended || gamePhase_ == phase) return;
    // Stored before the event, so listeners that ask for the phase get the new one.
    gamePhase_ = phase;
    EventBus::TriggerEvent(OnGamePhaseChangedEvent{phase});
}

void GcBastovar::pause() {
    ++pauseCount_;
    refreshPause();
}

void GcBastovar::resume() {
    // A resume without a matching pause is dropped; a negative count would swallow the next pause.
    if (pauseCount_ > 0) --pauseCount_;
    refreshPause();
}

void GcBastovar::showPopupWithPausing(Popup* popup, std::function<void()> onClosedCallback) {
    // Without a popup nothing would ever let the battle go.
    if (!popup) return;
    engine::Handle<Popup> held(popup);
    // A popup shown again while it is held is listed once, so one close releases it.
    if (std::find(pausingPopups_.begin(), pausingPopups_.end(), held) == pausingPopups_.end())
        pausingPopups_.push_back(held);
    refreshPause();
    // Plain pointers, checked before use: the listener may outlive both (a cached popup).
    popup->setOnClosedListener([this, popup, callback = std::move(onClosedCallback)] {
        if (instance() == this) {
            std::erase_if(pausingPopups_, [popup](const engine::Handle<Popup>& p) { return !p || p.get() == popup; });
            refreshPause();
        }
        if (callback) callback();
    });
}

void GcBastovar::dropGonePopups() {
    const auto before = pausingPopups_.size();
    std::erase_if(pausingPopups_, [](const engine::Handle<Popup>& p) { return !p; });
    if (pausingPopups_.size() != before) refreshPause();
}

void GcBastovar::refreshPause() {
    // Counted pauses and open popups hold the battle independently; it runs again when both are
    // gone.
    const bool held = pauseCount_ > 0 || !pausingPopups_.empty();
    if (held == isPaused_) return;
    // Set before the calls below, so a listener that pauses or resumes in turn compares against
    // the new state.
    isPaused_ = held;
    if (player) player->setEnemiesPaused(held);
    BattleTrace::line(held ? "pause" : "resume");
    EventBus::TriggerEvent(OnGameplayPauseEvent{held});
}

void GcBastovar::endGame(BattleResult result) {
    // The first result wins: once the phase has left Defense, later calls do nothing.
    if (!isPhaseDefense() || result == BattleResult::None) return;
    engine::Log::info(kLogTopic, std::string("battle ends: ") + (result == BattleResult::Win ? "win" : "lose"));
    // Must come before showPopupResult, which starts the result routine that this call would
    // otherwise stop.
    stopAllRoutines();
    if (result == BattleResult::Lose && stageMap) stageMap->shakeHeavy();
    setGamePhase(BattlePhase::Ended);
    showPopupResult(result);
}

void GcBastovar::quitGame() {
    // A battle that has its result keeps it (a win cannot turn into a loss before its screen).
    if (isGameEnded() || !isPhaseDefense()) return;
    // showPopupResult raises the count again, so a single resume does not let the quit battle go.
    pause();
    endGame(BattleResult::Lose);
}

void GcBastovar::showPopupResult(BattleResult result) {
    // Stored before the settlement is decided, since getCompletePercent returns 1 only when it
    // finds the win here.
    gameResult_ = result;
    if (auto* hub = CanvasGlobal::instance()) hub->closePopupUpgradeSkill();
    pause();
    if (auto* recorder = SessionRecorder::instance()) recorder->setLastGameResult(result);
    {
        // The quest win, the game count, the rewards and the progress are one commit: a kill
        // before the result screen keeps all of them or none.
        engine::PrefStore::Batch batch;
        if (result == BattleResult::Win) QuestManager::onGameWin(GameSession::stageId());
        StageProgress::increaseCompleteGameCount();
        settlement_ = BattleSettlement::decide(*this, result);
        settlement_.grantAndRecord(*this);
    }
    BattleTrace::line(result == BattleResult::Win ? "result win" : "result lose");
    startRoutine(coroutineShowResult(this));
    GameSession::setTimeScale(1);
}

engine::Routine GcBastovar::coroutineShowResult(GcBastovar* /*self*/) {
    co_await engine::wait::seconds(kResultDelay);
    // Fetched after the wait, so no pointer to the hub is kept across it.
    if (auto* hub = CanvasGlobal::instance()) hub->showPopupResult();
}

}  // namespace Quorin

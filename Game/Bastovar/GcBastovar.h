#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AssetData/StageAsset.h"
#include "Engine/Component.h"
#include "Engine/KeyframeCurve.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "AssetData/Vocabulary/BattlePhase.h"
#include "AssetData/Vocabulary/BattleResult.h"
#include "Game/Bastovar/BattleSettlement.h"
#include "AssetData/Vocabulary/EnemyRank.h"
#include "Game/Bastovar/EnemySpawnStat.h"
#include "Game/Bastovar/GameFrameAction.h"

namespace Quorin {

class Popup;
class Player;
class StageMap;

// The battle director: loads the stage the session chose, owns the battle clock every battle
// object runs on, schedules rounds and spawns, pauses around popups, and decides the result.
// Every battle object reaches it through instance(), which reads none once its object is gone.
//
// Frame order of a battle step (once per engine frame while not busy, in the routine phase):
// time += engine frame time (already scaled by the engine's time scale) × the session's game
// speed; deltaTime = that step; then onGameFrame runs its subscribers. Busy = paused, or the phase
// is not Defense: time stands still, nobody is stepped, and the step after is one frame's time,
// never the pause's length. Battle objects compare `time` with "strictly later than".
//
// Opening (from the scene's first frame): phase Defense, 0.1 s, the player set up, the map's
// scale-in (1.3 s), then the clock and the round scheduler start; both first wait 1 s of engine
// time. At most one round starts per scheduler pass, when nextRoundTime < time, up to the last
// round (totalRounds - 1); each round spawns its enemies one interval apart
// (roundDuration / (monsterPerRound + 1)), a boss round one boss.
//
// Pausing nests: every pause() and every open pausing popup holds the battle, and it runs again
// only when all of them have let go; OnGameplayPauseEvent is raised when the held state changes.
//
// The battle ends exactly once, in Defense: the boss dies (Win), the boss timer runs out, the
// enemy-limit budget is spent or the player quits (Lose). The result is then recorded in the
// session record and the stage store once, the battle stays paused, and 1 s later the result
// popup opens.
class GcBastovar : public engine::Component {
public:
    static GcBastovar* instance() { return instance_.get(); }

    // Set when the scene is built. Curves map a round fraction in [0, 1] to a hit-point fraction;
    // the second serves the endless dungeon only. An empty curve reads as the straight line.
    engine::KeyframeCurve monsterHpCurve;
    engine::KeyframeCurve monsterHpCurveEndless;
    engine::Handle<engine::SceneObject> mapContainer;    // the stage map, spell directors, enemy pools
    engine::Handle<engine::SceneObject> enemyContainer;  // the enemies
    engine::Handle<StageMap> stageMap;                   // made from the map template when empty
    engine::Handle<Player> player;                       // the scene's player
    // Developer overrides, off in a normal battle; the headless run uses them.
    bool testStage = false;
    std::int32_t stageIdForTest = 0;
    std::int32_t mapIdForTest = 0;
    bool testHero = false;
    std::int32_t heroIdForTest = 0;

    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    // -1 until the first round starts.
    int roundIndex() const { return roundIndex_; }
    // The 1-based round that content and the HUD count.
    int roundId() const { return roundIndex_ + 1; }
    float nextRoundTime() const { return nextRoundTime_; }
    float roundBossStartTime() const { return roundBossStartTime_; }
    BattlePhase gamePhase() const { return gamePhase_; }
    BattleResult gameResult() const { return gameResult_; }
    bool isPaused() const { return isPaused_; }
    const std::shared_ptr<StageAsset>& stageAsset() const { return stageAsset_; }
    float monsterSpawnInterval() const { return monsterSpawnInterval_; }
    GameFrameAction& onGameFrame() { return onGameFrame_; }

    bool isPhaseDefense() const { return gamePhase_ == BattlePhase::Defense; }
    bool isGameEnded() const { return gameResult_ != BattleResult::None; }
    bool isBusy() const { return isPaused_ || !isPhaseDefense(); }
    bool isBossRound() const { return isBossRound(roundId()); }
    bool isBossRound(int round) const { return stageAsset_ && round == stageAsset_->bossRoundId; }
    // Elite rounds are counted before the round just before the boss round: eliteRoundRange 0
    // never, -1 every round, n every n-th round.
    bool isEliteRound() const;
    // Seconds left of the boss timer, never below 0; before the boss round it counts from 0.
    float getBossTimeLeft() const;
    // 1 after a win; else roundIndex / totalRounds held to [0.05, 1].
    float getCompletePercent() const;
    // first + curve(roundIndex / (totalRounds - 1)) × (last - first), in single precision,
    // truncated toward zero (saturating).
    std::int64_t getMonsterHp(int roundIndex) const;
    // The stat of one spawn of the current round: the round's enemy for Normal, a drawn elite or
    // boss id with 4.5 times the hit points otherwise.
    EnemySpawnStat buildSpawnStat(EnemyRank rank, std::int32_t roundEnemyId);

    // Waits for routines: while paused; while busy. Both let go of pausing popups whose objects
    // are gone as they check.
    engine::wait::WaitAwaiter waitWhilePausing();
    engine::wait::WaitAwaiter waitWhileBusy();

    // Until the session names the stage, a test may hand the director its stage before it is
    // created; a stage set this way is not reloaded at creation.
    void setStageAsset(std::shared_ptr<StageAsset> stageAsset);
    // Raises OnGamePhaseChangedEvent when the phase changes. Ended is final.
    void setGamePhase(BattlePhase phase);

    // Starts the next round now; after the last round it does nothing.
    void startNewRound();
    // Each pause() holds the battle until a matching resume(); a resume without a held pause does
    // nothing.
    void pause();
    void resume();
    // For a popup the caller has opened: holds the battle until that popup closes (or its object
    // is gone), then runs onClosedCallback. Replaces the popup's closed listener. Showing the same
    // popup again while it holds the battle holds it once.
    void showPopupWithPausing(Popup* popup, std::function<void()> onClosedCallback = {});

    // Only in Defense; later calls are ignored. Settles the result (rewards and progress) in one
    // commit with the quest win and the completed-game count; the result screen opens 1 s later.
    void endGame(BattleResult result);
    // What the ended battle granted; empty before the end.
    const BattleSettlement& settlement() const { return settlement_; }
    void onBossDied() { endGame(BattleResult::Win); }
    // The pause screen's quit: a loss, unless the battle already has its result.
    void quitGame();

protected:
    void onCreate() override;
    // The opening starts with the scene's first frame.
    void onFirstFrame() override;
    void onDestroy() override;

private:
    static engine::Routine opening(GcBastovar* self);
    static engine::Routine coroutineLifetime(GcBastovar* self);
    static engine::Routine coroutineSpawnEnemy(GcBastovar* self);
    static engine::Routine coroutineSpawnEnemyInRound(GcBastovar* self);
    static engine::Routine coroutineShowResult(GcBastovar* self);

    void loadStage();
    void setUpPlayer();
    void showPopupResult(BattleResult result);
    // Recomputes the held state from pause() calls and live pausing popups; raises the pause
    // notice and pauses or resumes the enemies on a change.
    void refreshPause();
    // Forgets pausing popups whose objects are gone.
    void dropGonePopups();
    void step();

    static inline engine::Handle<GcBastovar> instance_;

    std::shared_ptr<StageAsset> stageAsset_;
    BattleSettlement settlement_;
    bool stageGiven_ = false;
    float monsterSpawnInterval_ = 0;
    bool useEndlessCurve_ = false;
    GameFrameAction onGameFrame_;
    int roundIndex_ = -1;
    float time_ = 0;
    float deltaTime_ = 0;
    float nextRoundTime_ = 0;
    float roundBossStartTime_ = 0;
    BattlePhase gamePhase_ = BattlePhase::None;
    BattleResult gameResult_ = BattleResult::None;
    bool isPaused_ = false;
    int pauseCount_ = 0;
    std::vector<engine::Handle<Popup>> pausingPopups_;
};

}  // namespace Quorin

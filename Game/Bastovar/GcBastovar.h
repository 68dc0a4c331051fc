#pragma once

#include <functional>
#include <memory>

#include "AssetData/StageAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Game/Bastovar/BattlePhase.h"
#include "Game/Bastovar/BattleResult.h"

namespace Quorin {

class Popup;

// The battle director, so far only its clock, its rounds and its pausing around popups: no
// enemies, spawns, hit points, player set-up, boss timer or result yet (they come with the
// battle). Every battle object reaches it through instance().
//
// Clock: starts 1 s (engine time) after the opening; then once per frame, unless the battle is
// busy (paused, or not in Defense), time grows by the engine's frame time × the session's game
// speed. While busy, time stands still; the step after is one frame's time, never the pause.
// Rounds: at most one a scheduler pass, when nextRoundTime < time, up to totalRounds; each start
// raises OnNewRoundStart with roundIndex already counted.
class GcBastovar : public engine::Component {
public:
    static GcBastovar* instance() { return instance_.get(); }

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

    bool isPhaseDefense() const { return gamePhase_ == BattlePhase::Defense; }
    bool isBusy() const { return isPaused_ || !isPhaseDefense(); }
    bool isBossRound() const { return isBossRound(roundId()); }
    bool isBossRound(int round) const { return stageAsset_ && round == stageAsset_->bossRoundId; }

    // Until the session names the stage, the scene (or a test) hands the director its stage
    // before the opening runs.
    void setStageAsset(std::shared_ptr<StageAsset> stageAsset) { stageAsset_ = std::move(stageAsset); }
    void setGamePhase(BattlePhase phase) { gamePhase_ = phase; }

    void startNewRound();
    // Raise OnGameplayPauseEvent with the new state.
    void pause();
    void resume();
    // For a popup the caller has opened: pauses now; when the popup closes, resumes if the battle
    // is still in Defense, then runs onClosedCallback. Replaces the popup's closed listener.
    void showPopupWithPausing(Popup* popup, std::function<void()> onClosedCallback = {});

protected:
    void onCreate() override;
    // The opening starts with the scene's first frame.
    void onFirstFrame() override;

private:
    static engine::Routine opening(GcBastovar* self);
    static engine::Routine coroutineLifetime(GcBastovar* self);
    static engine::Routine coroutineSpawnEnemy(GcBastovar* self);

    static inline engine::Handle<GcBastovar> instance_;

    std::shared_ptr<StageAsset> stageAsset_;
    int roundIndex_ = -1;
    float time_ = 0;
    float deltaTime_ = 0;
    float nextRoundTime_ = 0;
    float roundBossStartTime_ = 0;
    BattlePhase gamePhase_ = BattlePhase::None;
    BattleResult gameResult_ = BattleResult::None;
    bool isPaused_ = false;
};

}  // namespace Quorin

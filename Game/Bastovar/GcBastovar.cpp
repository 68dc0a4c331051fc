#include "Game/Bastovar/GcBastovar.h"

#include "Engine/Time.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/GameSession.h"

namespace Quorin {

namespace {

engine::wait::WaitAwaiter waitWhileBusy(GcBastovar* self) {
    return engine::wait::until([self] { return !self->isBusy(); });
}

}  // namespace

void GcBastovar::onCreate() {
    instance_ = this;
    GameSession::roundIdReader = [] {
        const GcBastovar* battle = instance();
        return battle ? std::int32_t{battle->roundId()} : 0;
    };
}

void GcBastovar::onFirstFrame() { startRoutine(opening(this)); }

engine::Routine GcBastovar::opening(GcBastovar* self) {
    self->setGamePhase(BattlePhase::Defense);
    co_await engine::wait::seconds(0.1);
    self->roundIndex_ = -1;
    GameSession::setTimeScale(1);
    self->startRoutine(coroutineLifetime(self));
    self->startRoutine(coroutineSpawnEnemy(self));
    EventBus::TriggerEvent(OnGameInitializedEvent{});
}

engine::Routine GcBastovar::coroutineLifetime(GcBastovar* self) {
    co_await engine::wait::seconds(1);
    while (true) {
        co_await waitWhileBusy(self);
        const float step = engine::Time::deltaTime() * GameSession::timeScale();
        self->time_ += step;
        self->deltaTime_ = step;
    }
}

engine::Routine GcBastovar::coroutineSpawnEnemy(GcBastovar* self) {
    co_await engine::wait::seconds(1);
    co_await waitWhileBusy(self);
    while (true) {
        const int totalRounds = self->stageAsset_ ? self->stageAsset_->totalRounds : 0;
        if (self->nextRoundTime_ < self->time_ && self->roundIndex_ < totalRounds - 1) self->startNewRound();
        co_await waitWhileBusy(self);
    }
}

void GcBastovar::startNewRound() {
    ++roundIndex_;
    if (stageAsset_) {
        nextRoundTime_ = time_ + static_cast<float>(stageAsset_->roundDuration);
        if (stageAsset_->bossRoundId == roundIndex_ + 1) roundBossStartTime_ = time_;
    }
    EventBus::TriggerEvent(OnNewRoundStart{});
}

void GcBastovar::pause() {
    isPaused_ = true;
    EventBus::TriggerEvent(OnGameplayPauseEvent{true});
}

void GcBastovar::resume() {
    isPaused_ = false;
    EventBus::TriggerEvent(OnGameplayPauseEvent{false});
}

void GcBastovar::showPopupWithPausing(Popup* popup, std::function<void()> onClosedCallback) {
    // Without a popup nothing would ever resume the battle.
    if (!popup) return;
    pause();
    engine::Handle<GcBastovar> self(this);
    popup->setOnClosedListener([self, callback = std::move(onClosedCallback)] {
        if (self && self->isPhaseDefense()) self->resume();
        if (callback) callback();
    });
}

}  // namespace Quorin

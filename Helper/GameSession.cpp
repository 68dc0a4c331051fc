#include "Helper/GameSession.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

void GameSession::setStageId(int stageId, int mapId) {
    stageId_ = stageId;
    mapId_ = mapId;
    playMode_ = getPlayMode(stageId);
    isModeDungeonEndless_ = playMode_ == PlayMode::Dungeon && stageId >= 3000 && stageId < 4000;
}

void GameSession::setTimeScale(float value) {
    timeScale_ = value;
    EventBus::TriggerEvent(OnTimeScaleChangedEvent{});
}

PlayMode GameSession::getPlayMode(std::int32_t stageId) {
    if (stageId <= 0) return PlayMode::None;
    if (stageId < 1000) return PlayMode::Stage;
    if (stageId < 10000) return PlayMode::Dungeon;
    return PlayMode::MagicTower;
}

}  // namespace Quorin

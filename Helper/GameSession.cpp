#include "Helper/GameSession.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

void GameSession::setStageId(int stageId, int mapId) {
    stageId_ = stageId;
    mapId_ = mapId;
    playMode_ = stageId > 9999 ? PlayMode::MagicTower
                : stageId > 999 ? PlayMode::Dungeon
                : stageId > 0   ? PlayMode::Stage
                                : PlayMode::None;
    isModeDungeonEndless_ = playMode_ == PlayMode::Dungeon && stageId >= 3000 && stageId < 4000;
}

void GameSession::setTimeScale(float value) {
    timeScale_ = value;
    EventBus::TriggerEvent(OnTimeScaleChangedEvent{});
}

}  // namespace Quorin

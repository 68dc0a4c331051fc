#include "Helper/GameSession.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

void GameSession::setTimeScale(float value) {
    timeScale_ = value;
    EventBus::TriggerEvent(OnTimeScaleChangedEvent{});
}

}  // namespace Quorin

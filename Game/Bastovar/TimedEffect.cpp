#include "Game/Bastovar/TimedEffect.h"

#include "Helper/GameSession.h"

namespace Quorin {

float BattleClock::timeWithOffset(float offset) { return GameSession::getTimeWithOffset(offset); }

TimedActivation BattleClock::makeActivation() {
    return TimedActivation(GameSession::timeGetter(), GameSession::deltaTimeGetter());
}

}  // namespace Quorin

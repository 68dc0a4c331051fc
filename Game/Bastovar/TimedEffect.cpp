#include "Game/Bastovar/TimedEffect.h"

#include "Helper/GameSession.h"

namespace Quorin {

float BattleClock::timeWithOffset(float offset) { return GameSession::getTimeWithOffset(offset); }

TimedActivation BattleClock::makeActivation() {
    // Read through the session at every call, so an activation follows whichever battle clock is
    // installed; captureless, so making one allocates nothing.
    return TimedActivation([] { return GameSession::getTimeWithOffset(0); },
                           [] {
                               const auto& step = GameSession::deltaTimeGetter();
                               return step ? step() : 0.f;
                           });
}

}  // namespace Quorin

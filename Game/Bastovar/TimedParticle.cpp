/*
 * Copies the session's time scale into the particles' simulation speed, skipping the writes on
 * enable when the scale equals the one last applied.
 */
#include "Game/Bastovar/TimedParticle.h"

#include "Helper/GameSession.h"

namespace Quorin {

void TimedParticle::onEnable() {
    if (appliedTimeScale_ != GameSession::timeScale()) updateTimeScale();
}

void TimedParticle::updateTimeScale() {
    appliedTimeScale_ = GameSession::timeScale();
    for (const auto& particle : listParticle)
        if (particle) particle->simulationSpeed = appliedTimeScale_;
}

}  // namespace Quorin

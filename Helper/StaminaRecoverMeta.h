#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// Regenerates stamina: 5 points for every half-hour step of the timed reward Stamina, never above
// the 30 of the tank. It catches up when enabled (the app's start or a scene load: the host reports
// no focus gain for the focus it starts with), when the app regains the focus and when it resumes
// from a pause; then a routine keeps adding the steps as they come until the tank is full. A new
// catch-up stops the running routine first, so at most one runs. The steps wait in the timed
// reward while no routine runs (at most 6). Its routines end with the component.
class StaminaRecoverMeta : public engine::Component {
protected:
    // Each: catch up now, then restart the routine.
    void onEnable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

private:
    void catchUp();
    static void recoverSteps(std::int32_t count);
    // Waits 1 s of game time, then runs recoverTilFull unless the tank is full.
    static engine::Routine checkToRecoverEnergy();
    // Until the tank is full: wait 1 s; add the steps due, or wait (game time) for the next one.
    static engine::Routine recoverTilFull();
};

}  // namespace Quorin

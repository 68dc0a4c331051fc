#pragma once

#include "Engine/Component.h"
#include "Engine/Listeners.h"
#include "Engine/Routine.h"

namespace Quorin {

// Runs its authored action `delay` seconds of game time after each enable. The wait is a routine
// on this component: deactivating the object (or disabling the component) cancels it, and the next
// enable starts a full wait again. A delay of 0 still waits for the next frame.
class DelayedInvoker : public engine::Component {
public:
    float delay = 0;
    engine::Listeners<> callback;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Routine invokeDelayed(DelayedInvoker* self);
    engine::RoutineRef pending_;
};

}  // namespace Quorin

#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// Hides its own object `time` seconds of game time after each enable. Deactivation (or disabling
// the component) cancels the pending hide; each enable starts a full wait.
class AutoInactiveTimer : public engine::Component {
public:
    float time = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::RoutineRef pending_;
};

}  // namespace Quorin

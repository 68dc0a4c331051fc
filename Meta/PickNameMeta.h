#pragma once

#include <functional>

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// The lobby's first-visit nickname prompt. One second (game time) after it is created: when a
// nickname is saved, the component removes itself; otherwise it queues the nickname screen in the
// scene's popup queue (opened at once without one), whose close raises OnUserDataUpdated so the
// profile widgets show the new name.
class PickNameMeta : public engine::Component {
public:
    static constexpr float kDelaySeconds = 1.f;

protected:
    void onCreate() override;

private:
    static engine::Routine askOnce(PickNameMeta* self);
    // Opens the screen; `onClosed` runs after it closed, or at once when it cannot open.
    static void askName(std::function<void()> onClosed);
};

}  // namespace Quorin

/*
 * Each enable starts a delayed hide and keeps its ref in pending_ for onDisable to stop; the
 * object's handle is tested again when the delay ends.
 */
#include "Framework/Utility/AutoInactiveTimer.h"

#include "Engine/SceneObject.h"
#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void AutoInactiveTimer::onEnable() {
    engine::Handle<engine::SceneObject> self(owner());
    pending_ = ComponentExtensions::invokeDelayed(*this, time, [self] {
        if (self) self->setActive(false);
    });
}

void AutoInactiveTimer::onDisable() { stopRoutine(pending_); }

}  // namespace Quorin

/*
 * Starts a routine on the first frame that waits out the delay, then enables the listed components
 * whose handles still resolve.
 */
#include "Framework/Utility/SetEnableDelay.h"

namespace Quorin {

engine::Routine SetEnableDelay::enableDelayed(SetEnableDelay* self) {
    co_await engine::wait::seconds(self->delay);
    for (const auto& behaviour : self->listBehaviour)
        if (behaviour) behaviour->setEnabled(true);
}

void SetEnableDelay::onFirstFrame() { startRoutine(enableDelayed(this)); }

}  // namespace Quorin

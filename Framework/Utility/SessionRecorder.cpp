/*
 * Publishes one live recorder for others to find, and swaps the engine's time scale out and back.
 */
#include "Framework/Utility/SessionRecorder.h"

#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Quorin {

void SessionRecorder::onCreate() {
    // A recorder whose object is being destroyed counts as none.
    if (!instance_ || instance_->isDestroyPending() || instance_->owner()->isDestroyPending()) instance_ = this;
}

void SessionRecorder::saveTimeScaleNSetNewOne(float newTimeScale) {
    // Read before the new scale is set. There is one slot, so a second save overwrites the first.
    savedTimeScale_ = engine::Time::timeScale();
    hasSavedTimeScale_ = true;
    engine::Time::setTimeScale(newTimeScale);
}

void SessionRecorder::restoreSavedTimeScale() {
    if (hasSavedTimeScale_) engine::Time::setTimeScale(savedTimeScale_);
}

}  // namespace Quorin

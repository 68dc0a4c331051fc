/*
 * Keeps one pausing source and at most one routine waiting to clear it. Setting a source, or
 * asking for a reset while one is set, first stops the waiting routine, so an old timer cannot
 * wipe a newer source. coroutineResetting_ refers to that routine.
 */
#include "Framework/Ad/IngamePausingTracker.h"

namespace Quorin {

// The first one serves the run; a copy made when the first scene loads again goes with its object.
void IngamePausingTracker::onCreate() {
    if (!instance_) instance_ = engine::Handle<IngamePausingTracker>(this);
}

void IngamePausingTracker::onDestroy() {
    // A copy that dies must not unpublish the tracker in use.
    if (instance_.get() == this) instance_ = {};
}

void IngamePausingTracker::setPausingSource(IngamePausingSource pausingSource, float autoResetDelay) {
    pausingSource_ = pausingSource;
    stopCoroutineResetPausingSource();
    // With a delay of 0 no timer starts here: the source waits for the resume or another reset.
    if (autoResetDelay > 0) resetPausingSourceDelayed(autoResetDelay);
}

void IngamePausingTracker::resetPausingSourceDelayed(float delay) {
    if (pausingSource_ == IngamePausingSource::None) return;
    stopCoroutineResetPausingSource();
    coroutineResetting_ = startRoutine(coroutineResetPausingSource(this, delay));
}

void IngamePausingTracker::stopCoroutineResetPausingSource() {
    if (coroutineResetting_) stopRoutine(coroutineResetting_);
    coroutineResetting_ = {};
}

void IngamePausingTracker::onApplicationPause(bool paused) {
    if (!paused) resetPausingSourceDelayed(0);
}

engine::Routine IngamePausingTracker::coroutineResetPausingSource(IngamePausingTracker* self, float delay) {
    if (delay == 0)
        co_await engine::wait::nextFrame();
    else
        co_await engine::wait::seconds(delay);
    self->coroutineResetting_ = {};
    self->pausingSource_ = IngamePausingSource::None;
}

}  // namespace Quorin

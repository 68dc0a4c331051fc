/*
 * Turns changes of the enabled flag into life-cycle calls through Runtime, and hands routine
 * requests to RoutineScheduler with this component as host. Without an owner active in the
 * hierarchy, setEnabled changes only the flag and startRoutine is refused.
 */
#include "Engine/Component.h"

#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        if (!created_) Runtime::create(this);
        // Both flags are read again because onCreate may itself have called setEnabled; otherwise
        // onEnable could run on a component just disabled, or run twice.
        if (enabled_ && !enableDelivered_) Runtime::enable(this);
    } else {
        Runtime::disable(this);
    }
}

RoutineRef Component::startRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::error("routine", "cannot start a routine on '" + (owner_ ? owner_->name() : std::string("?")) +
                                  "': its object is not active");
        return {};
    }
    return RoutineScheduler::start(this, std::move(routine));
}

void Component::onTriggerEnter2D(Collider2D& /*other*/) {
    if (noTrigger_) return;
    noTrigger_ = true;
    if (owner_) owner_->noteDeaf(*this);
}

void Component::stopRoutine(const RoutineRef& ref) { RoutineScheduler::stop(ref); }

void Component::stopAllRoutines() { RoutineScheduler::stopAll(this); }

}  // namespace engine

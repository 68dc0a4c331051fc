/*
 * Polls the orientation sensor from an endless routine started on the first frame, and acts only
 * when a usable reading differs from the last one taken.
 */
#include "Framework/Ui/OrientationTracker.h"

#include <optional>

#include "Engine/DeviceOrientation.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

namespace {

// Empty for a reading with no matching screen orientation, which makes poll leave everything as it
// was.
std::optional<Orientation> held(engine::DeviceOrientation o) {
    switch (o) {
        case engine::DeviceOrientation::Portrait: return Orientation::Portrait;
        case engine::DeviceOrientation::PortraitUpsideDown: return Orientation::PortraitUpsideDown;
        case engine::DeviceOrientation::LandscapeLeft: return Orientation::LandscapeLeft;
        case engine::DeviceOrientation::LandscapeRight: return Orientation::LandscapeRight;
        default: return std::nullopt;
    }
}

}  // namespace

void OrientationTracker::onFirstFrame() {
    // Starting from the screen's present orientation means a device already held that way raises
    // no event at the first poll.
    lastApplied_ = Device::screenOrientation();
    startRoutine(track(this));
}

engine::Routine OrientationTracker::track(OrientationTracker* self) {
    for (;;) {
        co_await engine::wait::seconds(kPollSeconds);
        self->poll();
    }
}

void OrientationTracker::poll() {
    const std::optional<Orientation> now = held(engine::OrientationSensor::current());
    if (!now || *now == lastApplied_) return;
    // Stored before the event goes out, so a listener that reads lastApplied() gets the new value.
    lastApplied_ = *now;
    if (!onlyTriggerEvent) Device::setScreenOrientation(*now);
    EventBus::TriggerEvent(ScreenOrientationChangedEvent(*now));
}

}  // namespace Quorin

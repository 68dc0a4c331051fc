#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

// Follows the device's physical orientation: from its first frame, every 0.5 s of game time it
// reads the sensor, and when the device is held a new way round (face up, face down and unknown
// keep the last one) it applies that orientation through Device (unless onlyTriggerEvent) and
// raises ScreenOrientationChangedEvent with it.
class OrientationTracker : public engine::Component {
public:
    static constexpr float kPollSeconds = 0.5f;

    // Editor aids of the authoring tool; the game never runs inside it, so they are not read.
    bool debugEditorOrientation = false;
    Orientation simulateOrientation = Orientation::Portrait;
    bool onlyTriggerEvent = false;

    Orientation lastApplied() const { return lastApplied_; }

protected:
    void onFirstFrame() override;

private:
    static engine::Routine track(OrientationTracker* self);
    void poll();

    Orientation lastApplied_{};
};

}  // namespace Quorin

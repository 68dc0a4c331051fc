#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Starts its object's own audio source `delay` real seconds after each enable, at whatever volume
// the source has.
class DelayAudioPlayer : public engine::Component {
public:
    float delay = 0;

    // The authoring step: turns the source's play-on-enable off.
    void reset();

protected:
    void onEnable() override;
};

}  // namespace Quorin

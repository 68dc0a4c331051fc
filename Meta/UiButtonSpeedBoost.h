#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The speed-boost button: offers speed 3 for a rewarded ad, with the battle paused while the offer
// is open. Once the boost is taken (for this run, or for good after the tenth) the button is gone.
class UiButtonSpeedBoost : public engine::Component {
public:
    void onClick();
    // What the watched ad grants: one more boost counted and saved, the speed button capped at 3,
    // the speed 3, and this button removed.
    void applyBoost();

protected:
    // Removes itself when the boost is already permanent.
    void onFirstFrame() override;
};

// The pause button.
class UiIngamePause : public engine::Component {
public:
    void onClick();
};

}  // namespace Quorin

#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Base of widgets that re-read the clock when the player comes back to the app: their timed
// routines do not run while the app is in the background. A gain of focus and a resume from pause
// each call onRefocus (a return that reports both calls it twice); losing focus or pausing does
// nothing.
class UiFocusingBehaviour : public engine::Component {
public:
    virtual void onRefocus() {}

protected:
    void onApplicationFocus(bool hasFocus) override {
        if (hasFocus) onRefocus();
    }
    void onApplicationPause(bool paused) override {
        if (!paused) onRefocus();
    }
};

}  // namespace Quorin

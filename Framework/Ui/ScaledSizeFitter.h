#pragma once

#include "Engine/Component.h"

namespace Quorin {

// When it starts, takes the size of the design canvas on this screen: 1080 wide and taller on a
// narrower screen, 1920 high and wider on a wider one; unchanged on a screen of the design aspect.
class ScaledSizeFitter : public engine::Component {
protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

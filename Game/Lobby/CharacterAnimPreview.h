#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each character animation preview template (the catalog hands it
// out); the skeletal preview plays the animations.
class CharacterAnimPreview : public engine::Component {
public:
    virtual void showIdleAnimation() {}
    virtual void showRunAnimation(float /*speedScale*/) {}
};

}  // namespace Quorin

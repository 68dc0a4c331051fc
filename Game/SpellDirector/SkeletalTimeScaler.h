#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace Quorin {

// Runs a spell object's skeleton at the game speed: on each enable, a frame later, the skeleton's
// time scale becomes baseTimeScale × the game speed. Later speed changes reach it only at its next
// enable.
class SkeletalTimeScaler : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> skeleton;
    float baseTimeScale = 1;

protected:
    void onEnable() override;
};

}  // namespace Quorin

#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SkeletonAnimation.h"
#include "Framework/Utility/ScaledSkeletalAnimation.h"

namespace Quorin {

// Each time its object is enabled, plays one animation on track 0 of its skeleton at the
// animation's own speed.
class SkeletalAnimationPlayer : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> skeleton;
    ScaledSkeletalAnimation skeletalAnimation;
    bool loop = false;

protected:
    void onEnable() override;
};

}  // namespace Quorin

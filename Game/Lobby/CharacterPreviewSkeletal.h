#pragma once

#include <string>

#include "Engine/Object.h"
#include "Engine/SkeletonAnimation.h"
#include "Game/Lobby/CharacterAnimPreview.h"

namespace Quorin {

// A character preview that loops its idle or run animation on track 0 of its skeleton.
class CharacterPreviewSkeletal : public CharacterAnimPreview {
public:
    std::string animIdle;
    std::string animRun;
    engine::Handle<engine::SkeletonAnimation> skeleton;

    void showIdleAnimation() override;
    // The run loop at `speedScale` times its rate.
    void showRunAnimation(float speedScale) override;
};

}  // namespace Quorin

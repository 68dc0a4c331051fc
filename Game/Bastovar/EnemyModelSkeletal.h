#pragma once

#include <string_view>

#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Engine/SkeletonAnimation.h"
#include "Framework/Utility/ScaledSkeletalAnimation.h"
#include "Game/Bastovar/EnemyModel.h"

namespace Quorin {

// An enemy model played by a skeletal animation: walking on track 0 at the game speed, idle,
// frozen (the whole skeleton held) and tinted while hit.
class EnemyModelSkeletal : public EnemyModel {
public:
    static constexpr engine::Color normalColor{1, 1, 1, 1};
    static constexpr engine::Color hitColor{1, 0.2509804f, 0.2509804f, 1};
    // The skeleton material's colour property that tints it.
    static constexpr std::string_view kTintProperty = "_Color";

    ScaledSkeletalAnimation animIdle;
    ScaledSkeletalAnimation animMove;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;

    float movementTimeScale() const { return movementTimeScale_; }

    void playAnimIdle() override;
    void setHitting(bool isHitting) override;
    void setFreeze(bool isFreeze) override;
    void playAnimMove() override;
    // The walk's rate is its own time scale × t (the game speed).
    void setMovementTimeScale(float t) override;

private:
    engine::TrackAnimationRef moveTrack_;
    float movementTimeScale_ = 1;
};

}  // namespace Quorin

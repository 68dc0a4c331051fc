/*
 * Applies the authored time scale to the track entry that setAnimation returns, and does nothing
 * without a skeleton.
 */
#include "Framework/Utility/SkeletalAnimationPlayer.h"

namespace Quorin {

void SkeletalAnimationPlayer::onEnable() {
    if (!skeleton) return;
    if (engine::TrackAnimationRef play = skeleton->setAnimation(0, skeletalAnimation.animationName, loop))
        play->timeScale = skeletalAnimation.timeScale;
}

}  // namespace Quorin

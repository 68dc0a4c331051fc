/*
 * Loops the idle or run animation on track 0 of a skeleton, if one is set; the speed scale goes to
 * the run's own track entry, not to the skeleton.
 */
#include "Game/Lobby/CharacterPreviewSkeletal.h"

namespace Quorin {

void CharacterPreviewSkeletal::showIdleAnimation() {
    if (engine::SkeletonAnimation* s = skeleton.get()) s->setAnimation(0, animIdle, true);
}

void CharacterPreviewSkeletal::showRunAnimation(float speedScale) {
    engine::SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    if (engine::TrackAnimationRef play = s->setAnimation(0, animRun, true)) play->timeScale = speedScale;
}

}  // namespace Quorin

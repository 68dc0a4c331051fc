/*
 * Plays the model's hooks on a skeleton. Walk and idle share track 0, so starting one replaces the
 * other, while a freeze scales the whole skeleton's time and a hit recolours its material.
 */
#include "Game/Bastovar/EnemyModelSkeletal.h"

namespace Quorin {

void EnemyModelSkeletal::playAnimMove() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    moveTrack_ = s->setAnimation(0, animMove.animationName, true);
    // The stored game speed is applied to the new track: a walk of time scale 1.2 under speed 2
    // plays at 2.4.
    if (moveTrack_) moveTrack_->timeScale = animMove.timeScale * movementTimeScale_;
}

void EnemyModelSkeletal::setMovementTimeScale(float t) {
    movementTimeScale_ = t;
    if (moveTrack_) moveTrack_->timeScale = animMove.timeScale * t;
}

void EnemyModelSkeletal::playAnimIdle() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s) return;
    if (engine::TrackAnimationRef idle = s->setAnimation(0, animIdle.animationName, true))
        idle->timeScale = animIdle.timeScale;
}

void EnemyModelSkeletal::setFreeze(bool isFreeze) {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) s->timeScale = isFreeze ? 0.f : 1.f;
}

void EnemyModelSkeletal::setHitting(bool isHitting) {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get())
        s->material.setColor(kTintProperty, isHitting ? hitColor : normalColor);
}

}  // namespace Quorin

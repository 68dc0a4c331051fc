/*
 * Plays hero animations on a list of skeletons, drawing one attack per call so that all of them
 * show the same one.
 */
#include "Game/HeroSkeletalPreview.h"

#include "Engine/Random.h"

namespace Quorin {

void HeroSkeletalPreview::showAnimAttack() {
    // With no attacks there is no valid index to draw, so the skeletons keep what they are
    // playing.
    if (listAnimAttack.empty()) return;
    const std::string& attack =
        listAnimAttack[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(listAnimAttack.size())))];
    for (const auto& skeleton : listSkeleton) {
        if (!skeleton) continue;
        skeleton->setAnimation(0, attack, false);
        skeleton->addAnimation(0, animIdle, true, 0);
    }
}

void HeroSkeletalPreview::showAnimIdle() {
    for (const auto& skeleton : listSkeleton)
        if (skeleton) skeleton->setAnimation(0, animIdle, true);
}

}  // namespace Quorin

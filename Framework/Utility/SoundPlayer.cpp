/*
 * Turns enabling into a deferred request to the sound manager.
 */
#include "Framework/Utility/SoundPlayer.h"

#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/SoundManager.h"

namespace Quorin {

void SoundPlayer::onEnable() {
    if (playManually || (playOnce && isPlayed)) return;
    ComponentExtensions::invokeDelayed(*this, 0, [this] { playClip(); });
}

void SoundPlayer::playClip(float /*fadeDuration*/) {
    SoundManager* manager = SoundManager::instance();
    if (!soundBuilder.clip || !manager) return;
    // Set only after the checks, so an attempt without a clip or a manager does not use up
    // playOnce.
    isPlayed = true;
    manager->playClip(soundBuilder);
}

void SoundPlayer::pause(float /*fadeOutDuration*/) {}

}  // namespace Quorin

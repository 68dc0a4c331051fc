/*
 * Looks up the object's audio source afresh on each call and does nothing when there is none.
 */
#include "Framework/Utility/DelayAudioPlayer.h"

#include "Engine/AudioSource.h"
#include "Engine/SceneObject.h"

namespace Quorin {

void DelayAudioPlayer::reset() {
    if (auto* source = getComponent<engine::AudioSource>()) source->playOnEnable = false;
}

void DelayAudioPlayer::onEnable() {
    if (auto* source = getComponent<engine::AudioSource>()) source->playDelayed(delay);
}

}  // namespace Quorin

/*
 * Copies the builder's clip, volume and loop flag onto the audio source at every play, so an
 * edited builder takes effect at the next one.
 */
#include "Framework/Utility/SoundBuilderPlayer.h"

#include "Engine/SceneObject.h"
#include "Framework/Utility/SettingsStore.h"

namespace Quorin {

void SoundBuilderPlayer::reset() {
    audioSource = getComponent<engine::AudioSource>();
    // Left on, the source would start by itself when enabled, beside playClip and without its
    // delay.
    if (audioSource) audioSource->playOnEnable = false;
}

void SoundBuilderPlayer::playClip() {
    engine::AudioSource* source = audioSource.get();
    if (!soundBuilder.clip || !source) return;
    source->clip = soundBuilder.clip;
    source->volume = SettingsStore::soundFx * soundBuilder.volumeScale;
    source->loop = soundBuilder.loop;
    if (soundBuilder.delay != 0)
        source->playDelayed(soundBuilder.delay);
    else
        source->play();
}

}  // namespace Quorin

/*
 * Keeps no volume of its own: both paths copy the stored setting, and the event is only the signal
 * to read it again.
 */
#include "Framework/Utility/SoundVolumeDispatcher.h"

#include "Engine/SceneObject.h"
#include "Framework/Utility/SettingsStore.h"

namespace Quorin {

SoundVolumeDispatcher::~SoundVolumeDispatcher() { EventListening::StopEventListener<UpdateSoundFxVolumeEvent>(this); }

void SoundVolumeDispatcher::reset() { audioSource = getComponent<engine::AudioSource>(); }

void SoundVolumeDispatcher::onEnable() {
    // Changes made while disabled were not heard, so the setting is read afresh here.
    if (audioSource) audioSource->volume = SettingsStore::soundFx;
    EventListening::StartEventListener<UpdateSoundFxVolumeEvent>(this);
}

void SoundVolumeDispatcher::onDisable() { EventListening::StopEventListener<UpdateSoundFxVolumeEvent>(this); }

void SoundVolumeDispatcher::OnEvent(UpdateSoundFxVolumeEvent) {
    if (audioSource) audioSource->volume = SettingsStore::soundFx;
}

}  // namespace Quorin

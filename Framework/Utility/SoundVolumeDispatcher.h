#pragma once

#include "Engine/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Keeps its object's own source at SettingsStore::soundFx while enabled: set on enable and on
// every UpdateSoundFxVolumeEvent.
class SoundVolumeDispatcher : public engine::Component, public EventListener<UpdateSoundFxVolumeEvent> {
public:
    engine::Handle<engine::AudioSource> audioSource;

    SoundVolumeDispatcher() = default;
    SoundVolumeDispatcher(const SoundVolumeDispatcher&) = default;
    ~SoundVolumeDispatcher() override;

    // The authoring step: takes the object's own source.
    void reset();

    void OnEvent(UpdateSoundFxVolumeEvent) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quorin

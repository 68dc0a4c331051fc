#pragma once

#include "Engine/AudioSource.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Utility/SoundBuilder.h"

namespace Quorin {

// Plays an authored effect on its object's own source each time it is enabled, at
// SettingsStore::soundFx × the builder's relative volume as it is then; later volume changes are
// not followed.
class SoundBuilderPlayer : public engine::Component {
public:
    SoundBuilder soundBuilder;
    engine::Handle<engine::AudioSource> audioSource;

    // The authoring step: takes the object's own source and turns its play-on-enable off.
    void reset();
    // After the builder's delay in real seconds, not divided by the game speed.
    void playClip();

protected:
    void onEnable() override { playClip(); }
};

}  // namespace Quorin

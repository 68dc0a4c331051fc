#pragma once

#include "Engine/AudioClip.h"

// An authored sound request: a clip with its relative volume, start delay and loop flag. Objects
// that play sounds hold these in their authored data and hand them to the sound manager or to
// their own audio source. A builder without a clip plays nothing.
struct SoundBuilder {
    engine::AudioClipRef clip;
    float volumeScale = 1;  // multiplied with the volume setting
    float delay = 0;        // seconds before the sound starts; 0: at once
    bool loop = false;      // music and the stoppable source only

    bool hasClip() const { return clip != nullptr; }
};

#pragma once

#include <functional>

#include "Engine/AudioSource.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

// A linear change of an audio source's volume over game time, run as a routine of whoever fades.
// It sets `from` at once, then moves the volume each frame until, `duration` seconds later, it sets
// `to` and runs `onComplete`. Stopping the routine leaves the volume where it stands and skips
// `onComplete`; the routine also ends, silently, when its host goes or the source is gone. A
// duration of 0 or less sets `to` and completes within the start.
class VolumeFade {
public:
    static engine::Routine run(engine::Handle<engine::AudioSource> source, float from, float to, float duration,
                               std::function<void()> onComplete);
};

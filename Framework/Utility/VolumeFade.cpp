#include "Framework/Utility/VolumeFade.h"

#include "Engine/Time.h"

namespace {
constexpr double kEndSlack = 1e-6;  // absorbs the rounding of summed frame times
}

engine::Routine VolumeFade::run(engine::Handle<engine::AudioSource> source, float from, float to, float duration,
                                std::function<void()> onComplete) {
    if (!source) co_return;
    const double start = engine::Time::timeAsDouble();
    source->volume = from;
    while (duration > 0) {
        co_await engine::wait::nextFrame();
        if (!source) co_return;
        const double progress = (engine::Time::timeAsDouble() - start) / duration;
        if (progress >= 1 - kEndSlack) break;
        source->volume = from + (to - from) * static_cast<float>(progress);
    }
    source->volume = to;
    if (onComplete) onComplete();
}

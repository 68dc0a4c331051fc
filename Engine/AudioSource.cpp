/*
 * Simulates playback by moving voices through time and logging each one when it begins. A source
 * has one main voice, which play() replaces, and a list of overlapping one-shots. Both start at
 * once when nothing holds them; otherwise they wait for onFrame(), which counts down delays,
 * advances times and drops finished voices.
 */
#include "Engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/AudioListener.h"
#include "Engine/AudioLog.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;  // seconds; absorbs the rounding of summed frame times

float unitClamp(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
}  // namespace

bool AudioSource::canPlay(const char* what) const {
    SceneObject* o = owner();
    if (o && !o->isTemplate() && enabled() && o->activeInHierarchy()) return true;
    Log::warning("audio", std::string(what) + " refused: the source on '" + (o ? o->name() : std::string("?")) +
                              "' is on a template, disabled or on an inactive object");
    return false;
}

bool AudioSource::held() const { return run_->paused || AudioListener::isPaused(); }

float AudioSource::effectiveVolume() const { return mute ? 0 : unitClamp(volume) * AudioListener::masterVolume(); }

// Volume is captured at this moment, so later changes to volume, mute or master volume don't alter
// the entry.
void AudioSource::begin(Voice& v) {
    v.begun = true;
    AudioLog::record({v.clip->name, owner() ? owner()->name() : std::string(), effectiveVolume() * v.scale, v.oneShot,
                      Time::frameCount(), Time::realtimeAsDouble()});
}

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(float seconds) {
    if (!clip || !canPlay("play")) return;
    Run& r = *run_;
    // Lifts this source's own pause, so only the listener's pause can still hold the new voice.
    r.paused = false;
    r.own = Voice{clip, 1, seconds > 0 && std::isfinite(seconds) ? seconds : 0.0, 0, false, true, false};
    if (r.own.delay <= 0 && !held()) begin(r.own);
}

void AudioSource::playOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    if (!oneShotClip || !canPlay("playOneShot")) return;
    Voice v{oneShotClip, volumeScale > 0 && std::isfinite(volumeScale) ? volumeScale : 0.0f, 0, 0, false, true, true};
    if (!held()) begin(v);
    // Queued even when held: a voice that has not begun is started by advance() on the first frame
    // after the hold ends.
    run_->oneShots.push_back(std::move(v));
}

void AudioSource::stop() { *run_ = Run{}; }

// Returns false once the voice has finished and can be dropped.
bool AudioSource::advance(Voice& v, double dt) {
    if (!v.begun) {
        if (v.delay > dt + kEndSlack) {
            v.delay -= dt;
            return true;
        }
        // Time left over after the delay goes into the clip: with a delay of 0.01 and a frame of
        // 0.02, playback is already 0.01 in.
        dt = std::max(0.0, dt - v.delay);
        v.delay = 0;
        begin(v);
    }
    // A pitch of zero, below zero or NaN holds the voice where it is, still active.
    if (!(pitch > 0)) return true;
    v.time += dt * pitch;
    const double length = v.clip->length;
    if (v.time < length - kEndSlack) return true;
    if (loop && !v.oneShot && length > 0) {
        // Keeps the overshoot, so 2.1 in a 2-second clip continues at 0.1. A time just short of
        // the end is unchanged by fmod, so the next line wraps it to 0.
        v.time = std::fmod(v.time, length);
        if (v.time > length - kEndSlack) v.time = 0;
        return true;
    }
    return false;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onFrame() {
    if (held()) return;
    // Unscaled time keeps sound independent of the game's time scale.
    const double dt = Time::unscaledDeltaTime();
    Run& r = *run_;
    if (r.own.active && !advance(r.own, dt)) r.own = Voice{};
    for (auto& v : r.oneShots) v.active = advance(v, dt);
    std::erase_if(r.oneShots, [](const Voice& v) { return !v.active; });
}

}  // namespace engine

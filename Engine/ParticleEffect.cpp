/*
 * Keeps an effect's clock and flags in one state that the playback calls and the frame handler
 * share. The resumable flag decides whether play() keeps the time that simulate() left or rewinds
 * to 0.
 */
#include "Engine/ParticleEffect.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;  // seconds; absorbs the rounding of summed frame times
}

double ParticleEffect::wrap(double t) const {
    // The negated comparisons send NaN to 0 as well. With duration 2, a time of 5 becomes 1 when
    // looping and 2 otherwise.
    if (!(t > 0) || !(duration > 0)) return 0;
    if (loop) return std::fmod(t, static_cast<double>(duration));
    return std::fmin(t, static_cast<double>(duration));
}

void ParticleEffect::play() {
    State& s = *state_;
    if (s.playing) return;
    if (!s.resumable) s.time = 0;
    s.resumable = false;
    s.playing = true;
    s.output = true;
}

void ParticleEffect::stop() {
    state_->playing = false;
    state_->resumable = false;
}

void ParticleEffect::clear() { state_->output = false; }

void ParticleEffect::simulate(float seconds) {
    State& s = *state_;
    s.time = wrap(seconds);
    s.playing = false;
    s.output = true;
    // A non-looping effect simulated to its end has nothing left to play: play() restarts it.
    s.resumable = loop || !(duration > 0) || s.time < duration;
}

void ParticleEffect::onEnable() {
    if (!playOnEnable) return;
    // play() returns at once while playing is set and keeps the time while resumable is, so both
    // are cleared to force a restart.
    state_->playing = false;
    state_->resumable = false;
    play();
}

void ParticleEffect::onDisable() { *state_ = State{}; }

void ParticleEffect::onFrame() {
    State& s = *state_;
    if (!s.playing || !(simulationSpeed > 0)) return;
    s.output = true;
    const double t = s.time + static_cast<double>(Time::deltaTime()) * simulationSpeed;
    if (loop) {
        s.time = wrap(t);
        return;
    }
    // With duration 1, a sum of 0.9999999 already counts as the end instead of costing another
    // frame.
    if (duration > 0 && t < duration - kEndSlack) {
        s.time = t;
        return;
    }
    s.time = duration > 0 ? duration : 0;
    s.playing = false;
    if (deactivateAtEnd && owner()) owner()->setActive(false);
}

}  // namespace engine

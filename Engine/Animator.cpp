/*
 * Keeps a playhead, made of a state name and the seconds spent in that state, over a list of named
 * states. Adding states fills the list, play() places the playhead and the frame handler moves it
 * forward. Queries look the state up by name each time, so the list can grow or have a length
 * replaced without leaving a stale pointer behind.
 */
#include "Engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;  // seconds; absorbs the rounding of summed frame times

std::string where(const Animator& a) { return a.owner() ? "'" + a.owner()->name() + "'" : "an unattached animator"; }
}  // namespace

const Animator::State* Animator::find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::addState(std::string name, float lengthSeconds, bool loop) {
    // The negated comparison also catches NaN, which fails every ordered comparison; positive
    // infinity passes it and needs its own test.
    if (!(lengthSeconds >= 0) || std::isinf(lengthSeconds)) {
        Log::warning("animator", "state '" + name + "' on " + where(*this) + " has an invalid length; taken as 0");
        lengthSeconds = 0;
    }
    // A duplicate is overwritten in place, so it keeps its position, and the default state stays
    // the first one added.
    for (auto& s : states_) {
        if (s.name == name) {
            Log::warning("animator", "state '" + name + "' on " + where(*this) + " was added twice; the last one stands");
            s.length = lengthSeconds;
            s.loop = loop;
            return;
        }
    }
    states_.push_back({std::move(name), lengthSeconds, loop});
    if (run_->state.empty() && isActiveAndEnabled()) run_->state = states_.front().name;
}

bool Animator::hasState(const std::string& name) const { return find(name) != nullptr; }

void Animator::play(const std::string& stateName, float normalizedTime) {
    const State* s = find(stateName);
    if (!s) {
        Log::warning("animator", "no state '" + stateName + "' on " + where(*this) + "; ignored");
        return;
    }
    if (!(normalizedTime > 0)) normalizedTime = 0;
    if (!s->loop) normalizedTime = std::min(normalizedTime, 1.0f);
    run_->state = s->name;
    // Stored in seconds, so 0.5 in a 2-second state becomes 1.0.
    run_->time = static_cast<double>(normalizedTime) * s->length;
}

float Animator::currentStateLength() const {
    const State* s = find(run_->state);
    return s ? s->length : 0;
}

float Animator::normalizedTime() const {
    const State* s = find(run_->state);
    if (!s) return 0;
    if (!(s->length > 0)) return 1;
    // With a length of 2 the threshold below is 0.9999995, so a time of 1.9999995 (n = 0.99999975)
    // reads as exactly 1.
    const double n = run_->time / s->length;
    if (s->loop) return static_cast<float>(n);
    // Within the slack of the end counts as the end, so completion shows on its frame.
    return n >= 1 - kEndSlack / s->length ? 1.0f : static_cast<float>(n);
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::onEnable() {
    if (run_->state.empty() && !states_.empty()) {
        run_->state = states_.front().name;
        run_->time = 0;
    }
}

void Animator::onFrame() {
    const State* s = find(run_->state);
    if (!s) return;
    run_->time += static_cast<double>(Time::deltaTime()) * speed_;
    // Stopping at the length lets a finished state report 1 however long it stays current.
    if (!s->loop) run_->time = std::min(run_->time, static_cast<double>(s->length));
}

}  // namespace engine

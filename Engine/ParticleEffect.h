#pragma once

#include "Engine/FreshOnCopy.h"
#include "Engine/Renderer.h"

namespace engine {

// A particle effect as playback state: its time within one cycle of `duration` seconds and
// whether it plays. A window draws the pattern at time() while hasOutput().
//
// While playing it advances in its frame handler by Time::deltaTime() × simulationSpeed (game
// time: it stands still at time scale 0). A looping effect wraps; a non-looping one stops at its
// duration, and with deactivateAtEnd it then deactivates its object in that same frame handler.
// simulate(t) is for effects driven by another clock: it restarts and jumps to t without playing,
// ending nothing and deactivating nothing.
class ParticleEffect : public Renderer {
public:
    float duration = 1;         // seconds of one cycle
    bool loop = false;
    float simulationSpeed = 1;  // playback rate; values ≤ 0 hold the effect
    bool playOnEnable = false;  // restart and play each time the component is enabled
    bool deactivateAtEnd = false;

    // Plays from the start, or on from where simulate left it; nothing while already playing.
    void play();
    // Stops playing; what was emitted stays shown until clear() or the next play, which restarts.
    void stop();
    // Drops what was emitted; a playing effect goes on playing and emits anew from its next frame.
    void clear();
    // Restarts at time 0 and advances to `seconds` of effect time (wrapped when looping, held at
    // the duration otherwise), leaving the effect not playing; play() continues from there.
    void simulate(float seconds);

    bool isPlaying() const { return state_->playing; }
    bool hasOutput() const { return state_->output; }
    float time() const { return static_cast<float>(state_->time); }

protected:
    void onEnable() override;
    // Stops and clears, so a pooled object starts quiet on its next enable.
    void onDisable() override;
    void onFrame() override;

private:
    struct State {
        double time = 0;  // summed in double so round durations end on their frame
        bool playing = false;
        bool output = false;
        bool resumable = false;  // set by simulate: the next play continues
    };
    double wrap(double t) const;
    FreshOnCopy<State> state_;
};

}  // namespace engine

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"

namespace engine {

// An animation controller as data: named states, each a length in seconds and a loop flag, and
// named truth parameters that authored content reads. Nothing moves between states by itself:
// a state changes only through play().
//
// Timing: the current state advances in the frame handler by Time::deltaTime() × speed (game
// time). normalizedTime() is the time in the state over its length; a looping state's grows past 1
// (its whole part counts the loops done), a non-looping state's stops at 1, which is how its
// completion is seen. A state of length 0 is complete at once (normalized time 1).
//
// The first state added is the default: an enabled animator without a current state enters it at
// time 0 (on enable, or when the state is added to an animator already enabled). The current state is kept across disable and enable; a copy starts without one.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 0;  // seconds
        bool loop = false;
    };

    // Adds a state, or replaces the one of the same name (logged). A length that is negative or
    // not a number is logged and taken as 0.
    void addState(std::string name, float lengthSeconds, bool loop);
    bool hasState(const std::string& name) const;
    const std::vector<State>& states() const { return states_; }

    // Enters the state at a normalized time (0 the start, 1 the end), restarting it when it is the
    // current one. An unknown name is logged and ignored: the current state plays on.
    void play(const std::string& stateName, float normalizedTime = 0);

    // Empty before any state was entered.
    const std::string& currentStateName() const { return run_->state; }
    bool isInState(const std::string& name) const { return !run_->state.empty() && run_->state == name; }
    float normalizedTime() const;
    float currentStateLength() const;

    // Playback rate of every state; values below 0 are taken as 0 (held).
    void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float speed() const { return speed_; }

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    // False for a parameter never set.
    bool getBool(const std::string& name) const;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    struct Run {
        std::string state;
        double time = 0;  // seconds into the state
    };
    const State* find(const std::string& name) const;

    std::vector<State> states_;
    std::unordered_map<std::string, bool> bools_;
    float speed_ = 1;
    FreshOnCopy<Run> run_;
};

}  // namespace engine

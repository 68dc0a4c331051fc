#pragma once

#include <functional>

#include "Framework/Utility/RcCallback.h"

namespace Quorin {

// An effect switched on with a strength until an end time, with a cooldown counter beside it. It
// knows nothing of what the effect does: the owner reads `value` and isActivating(), is told when
// the effect turns on and off, and calls onFrame once per step of its own clock, whose time and
// step length the two getters read. New activations combine with a running one by mode:
//   stacked value   — strengths add up, the end time is replaced (even by an earlier one);
//   validated longer — replaces the running one only when it ends strictly later;
//   stacked time    — the stronger strength stays, the duration is added to the time left.
// Nothing happens while disabled or for a strength ≤ 0. An effect stays on during the step whose
// time equals its end time and turns off at the first later step.
class TimedActivation {
public:
    using Action = std::function<void()>;

    float value = 0;    // the current strength; active while above 0
    float endTime = 0;  // clock time at which it ends; 0 for none

    TimedActivation() = default;  // no clock: onFrame and stacked-time activations then do nothing
    TimedActivation(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter);

    float cooldown() const { return cooldown_; }
    int id() const { return id_; }
    bool isEnabled() const { return isEnabled_; }
    // How many activations make up the current one; each end lowers it by one only.
    int layerStacked() const { return layerStacked_; }
    bool isActivating() const { return value > 0; }
    bool isCooldownFinished() const { return cooldown_ <= 0; }

    // Disabling also clears strength, end time and cooldown and runs the deactivate callback,
    // whether or not anything was active.
    TimedActivation& setEnabled(bool isEnabled);
    TimedActivation& setOnActivateCallback(Action action);
    TimedActivation& setOnDeactivateCallback(Action action);
    TimedActivation& setId(int id);

    TimedActivation& activateSkillStackedValue(float percent, float endTime);
    TimedActivation& activateSkillValidatedLonger(float percent, float endTime);
    TimedActivation& activateSkillStackedTime(float percent, float duration);
    // Only while enabled and active.
    TimedActivation& updateEndTime(float endTime);
    // Only while enabled.
    TimedActivation& setCooldown(float cooldown);
    // Also while disabled.
    TimedActivation& updateCooldown(float amount);

    // One step of the owner's clock: ends an expired activation, then runs the cooldown down by the
    // step length (it may end slightly below 0).
    void onFrame();
    // Clears strength, end time, cooldown and layers without a callback; the enabled flag stays.
    void reset();

private:
    bool accepts(float percent) const { return percent > 0 && isEnabled_; }
    void turnedOn(float valueBefore);
    void turnedOff();
    float now() const { return timeGetter_ ? timeGetter_() : 0.f; }

    float cooldown_ = 0;
    int id_ = 0;
    bool isEnabled_ = false;
    int layerStacked_ = 0;
    RcGetter<float> timeGetter_;
    RcGetter<float> deltaTimeGetter_;
    Action onActivateCallback_;
    Action onDeactivateCallback_;
};

}  // namespace Quorin

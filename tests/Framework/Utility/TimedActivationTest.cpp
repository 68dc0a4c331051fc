/*
 * Exercises a timed effect that has a strength, an end time, a layer count and a cooldown. It
 * reads the current time and the step length through two functions given by its owner, here backed
 * by a clock the tests set by hand. Activation calls take effect at once, while onFrame() ends an
 * effect that is over and runs the cooldown down. Two counters record the activate and deactivate
 * callbacks. A new TimedActivation is disabled and ignores activations until it is enabled.
 */
#include "Framework/Utility/TimedActivation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorin {
namespace {

// The owner's clock, stepped by hand.
struct Clock {
    float time = 0;
    float step = 0.5f;
};

class TimedActivationTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and not the local object, so they stay valid when it is
    // returned. The clock is read at each call, so later changes to it are seen.
    TimedActivation make() {
        TimedActivation a([this] { return clock.time; }, [this] { return clock.step; });
        a.setEnabled(true)
            .setOnActivateCallback([this] { ++activations; })
            .setOnDeactivateCallback([this] { ++deactivations; });
        return a;
    }
    // The time is set first because onFrame() compares it with the end time. However far the time
    // jumps, the cooldown loses one clock.step per call.
    void advance(TimedActivation& a, float to) {
        clock.time = to;
        a.onFrame();
    }

    Clock clock;
    int activations = 0;
    int deactivations = 0;
};

// Names the activation method that apply() calls, so one table row can mix them.
enum class Mode { StackedValue, ValidatedLonger, StackedTime };

struct Call {
    Mode mode;
    float percent;
    float time;  // end time, or duration for StackedTime
};

// One row: the calls are made in order at a fixed clockTime, then the state is compared. No
// onFrame() runs in between, so an end time already past has not been processed.
struct ModeCase {
    const char* name;
    float clockTime;
    std::vector<Call> calls;
    float value;
    float endTime;
    int layers;
    int activations;
};

void apply(TimedActivation& a, const Call& c) {
    switch (c.mode) {
        case Mode::StackedValue: a.activateSkillStackedValue(c.percent, c.time); break;
        case Mode::ValidatedLonger: a.activateSkillValidatedLonger(c.percent, c.time); break;
        case Mode::StackedTime: a.activateSkillStackedTime(c.percent, c.time); break;
    }
}

TEST_F(TimedActivationTest, ModesCombineAsTabled) {
    // StackedTime at time 5 shows both branches. With the end at 7 it adds 3 to give 10 and keeps
    // strength 0.2; with the end at 4, already past, it counts from now, 5 + 3 = 8, and takes the
    // new strength 0.4.
    const std::vector<ModeCase> cases = {
        {"values add, the earlier end replaces", 0, {{Mode::StackedValue, 0.2f, 10}, {Mode::StackedValue, 0.3f, 8}}, 0.5f, 8, 2, 1},
        {"longer replaces even when weaker", 0, {{Mode::ValidatedLonger, 0.5f, 5}, {Mode::ValidatedLonger, 0.1f, 6}}, 0.1f, 6, 1, 1},
        {"not longer is ignored even when stronger", 0, {{Mode::ValidatedLonger, 0.2f, 5}, {Mode::ValidatedLonger, 0.9f, 5}, {Mode::ValidatedLonger, 0.9f, 4}}, 0.2f, 5, 1, 1},
        {"time extends the running end", 5, {{Mode::ValidatedLonger, 0.2f, 7}, {Mode::StackedTime, 0.1f, 3}}, 0.2f, 10, 1, 1},
        {"time counts from now past an unprocessed end", 5, {{Mode::ValidatedLonger, 0.2f, 4}, {Mode::StackedTime, 0.4f, 3}}, 0.4f, 8, 1, 1},
        {"time from nothing starts now", 5, {{Mode::StackedTime, 0.3f, 2}}, 0.3f, 7, 1, 1},
        {"zero strength changes nothing", 0, {{Mode::StackedValue, 0, 5}, {Mode::ValidatedLonger, 0, 5}, {Mode::StackedTime, 0, 5}}, 0, 0, 0, 0},
        {"negative strength changes nothing", 0, {{Mode::StackedValue, -1, 5}}, 0, 0, 0, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        clock.time = c.clockTime;
        // The counter belongs to the fixture and would otherwise carry over from the row before.
        activations = 0;
        TimedActivation a = make();
        for (const Call& call : c.calls) apply(a, call);
        EXPECT_FLOAT_EQ(a.value, c.value);
        EXPECT_FLOAT_EQ(a.endTime, c.endTime);
        EXPECT_EQ(a.layerStacked(), c.layers);
        EXPECT_EQ(activations, c.activations);
        EXPECT_EQ(a.isActivating(), c.value > 0);
    }
}

TEST_F(TimedActivationTest, DisabledIgnoresActivationsAndCooldown) {
    // Built directly because make() would enable it.
    TimedActivation a([this] { return clock.time; }, [this] { return clock.step; });
    a.setOnActivateCallback([this] { ++activations; });
    EXPECT_FALSE(a.isEnabled());
    a.activateSkillStackedValue(1, 5).activateSkillValidatedLonger(1, 5).activateSkillStackedTime(1, 5);
    a.setCooldown(3);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.cooldown(), 0);
    EXPECT_EQ(activations, 0);
    a.updateCooldown(2);  // the one call that works while disabled
    EXPECT_EQ(a.cooldown(), 2);
}

TEST_F(TimedActivationTest, EndsOnTheFirstStepAfterTheEndTime) {
    TimedActivation a = make();
    a.activateSkillStackedValue(0.2f, 2);
    advance(a, 2);  // the step at the end time itself: still on
    EXPECT_TRUE(a.isActivating());
    EXPECT_EQ(deactivations, 0);
    advance(a, 2.5f);
    EXPECT_FALSE(a.isActivating());
    EXPECT_EQ(a.endTime, 0);
    EXPECT_EQ(deactivations, 1);
    // The effect is already cleared, so a later frame does not repeat the callback.
    advance(a, 3);
    EXPECT_EQ(deactivations, 1);

    a.activateSkillStackedValue(0.2f, 4);  // from zero again: a new activate callback
    EXPECT_EQ(activations, 2);
}

TEST_F(TimedActivationTest, LayersCountDownByOneAtEachEnd) {
    TimedActivation a = make();
    a.activateSkillStackedValue(0.1f, 1).activateSkillStackedValue(0.1f, 1).activateSkillStackedValue(0.1f, 1);
    EXPECT_EQ(a.layerStacked(), 3);
    // All three layers share the end time 1, yet passing it takes off one, 3 to 2. Disabling takes
    // off another, and only reset() drops the rest at once.
    advance(a, 2);
    EXPECT_EQ(a.layerStacked(), 2);
    a.setEnabled(false);
    EXPECT_EQ(a.layerStacked(), 1);
    a.reset();
    EXPECT_EQ(a.layerStacked(), 0);
    a.setEnabled(false);
    EXPECT_EQ(a.layerStacked(), 0);  // never below 0
}

TEST_F(TimedActivationTest, CooldownRunsDownByTheStepAndMayUndershoot) {
    TimedActivation a = make();
    clock.step = 0.4f;
    a.setCooldown(1);
    EXPECT_FALSE(a.isCooldownFinished());
    // Two steps give 1 - 0.4 - 0.4 = 0.2 and the third gives -0.2. The value is not clamped, so
    // finished means at or below 0, not equal to it.
    a.onFrame();
    a.onFrame();
    EXPECT_NEAR(a.cooldown(), 0.2f, 1e-6);
    a.onFrame();
    EXPECT_NEAR(a.cooldown(), -0.2f, 1e-6);
    EXPECT_TRUE(a.isCooldownFinished());
    a.onFrame();
    EXPECT_NEAR(a.cooldown(), -0.2f, 1e-6);  // stops once at or below 0
}

TEST_F(TimedActivationTest, DisableClearsWithCallbackResetWithout) {
    TimedActivation a = make();
    a.setEnabled(false);  // nothing active: the callback runs all the same
    EXPECT_EQ(deactivations, 1);
    // Enabling has to come first in the chain, since a disabled object ignores the other two
    // calls.
    a.setEnabled(true).setCooldown(4).activateSkillStackedValue(0.5f, 9);
    // Clears strength, end time and cooldown without the callback and leaves the object enabled,
    // so the next activation needs no setEnabled(true).
    a.reset();
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.endTime, 0);
    EXPECT_EQ(a.cooldown(), 0);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(deactivations, 1);

    a.setCooldown(4).activateSkillStackedValue(0.5f, 9);
    a.setEnabled(false);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.cooldown(), 0);
    EXPECT_EQ(deactivations, 2);
}

TEST_F(TimedActivationTest, UpdateEndTimeOnlyWhileActive) {
    TimedActivation a = make();
    a.updateEndTime(5);
    EXPECT_EQ(a.endTime, 0);
    // The new end replaces the old one: 5, not 2 + 5.
    a.activateSkillStackedValue(0.3f, 2).updateEndTime(5);
    EXPECT_EQ(a.endTime, 5);
    EXPECT_EQ(a.setId(4).id(), 4);
}

TEST_F(TimedActivationTest, WithoutAClockNothingRuns) {
    TimedActivation a;
    a.setEnabled(true).activateSkillStackedTime(1, 3);
    EXPECT_EQ(a.value, 0);  // refused: there is no clock to count from
    // This mode is given an absolute end time, so it works without a clock, unlike a duration.
    a.activateSkillStackedValue(1, 3).setCooldown(2);
    a.onFrame();  // no clock to read: no step
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(a.cooldown(), 2);
}

}  // namespace
}  // namespace Quorin

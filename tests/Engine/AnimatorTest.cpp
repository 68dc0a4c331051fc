/*
 * Drives an Animator frame by frame and checks its normalized time, its current state and what it
 * logs. Half a second takes 60 steps at normal speed, so one step is 1/120 s, and the frame counts
 * below follow from that. States are added first, then play selects one and step advances it.
 * Normalized time stops at 1 for a state that doesn't loop and keeps growing for one that does.
 */
#include "Engine/Animator.h"

#include <cmath>

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"

namespace engine::test {

class AnimatorTest : public EngineTest {
protected:
    // The state added first, "idle", becomes the current one without a call to play. With a length
    // of 1 s, 0.5 s and 0 s, the states cover looping, one-shot and instant playback.
    Animator* makeAnimator(const char* name = "popup") {
        auto o = SceneObject::create(name);
        auto* a = o->addComponent<Animator>();
        a->addState("idle", 1.0f, true);
        a->addState("open", 0.5f, false);
        a->addState("blink", 0.0f, false);
        return a;
    }
};

// The frame in which a non-looping state shows completion (normalized time reaches 1).
TEST_F(AnimatorTest, NonLoopingStateCompletesOnItsFrame) {
    // The expected frame is length * 120 / (speed * timeScale): 0.5 s at speed 2 gives 0.5 * 120 /
    // 2 = 30.
    struct Case {
        const char* name;
        float length;
        float speed;
        float timeScale;
        int completeFrame;
    };
    const Case cases[] = {
        {"0.5 s", 0.5f, 1, 1, 60},
        {"0.5 s at speed 2", 0.5f, 2, 1, 30},
        {"0.5 s at time scale 0.5", 0.5f, 1, 0.5f, 120},
        {"0.3 s", 0.3f, 1, 1, 36},
        {"length 0 is complete before any frame", 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        Runtime::reset();
        auto* a = SceneObject::create("o")->addComponent<Animator>();
        a->addState("s", c.length, false);
        a->setSpeed(c.speed);
        Time::setTimeScale(c.timeScale);
        a->play("s");
        // A state of length 0 is complete right after play, so there is no earlier frame to look
        // at, and stepping completeFrame - 1 would ask for -1 frames.
        if (c.completeFrame > 0) {
            step(c.completeFrame - 1);
            EXPECT_LT(a->normalizedTime(), 1.0f) << c.name;
            step();
        }
        EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f) << c.name;
        // Further frames must neither wrap the time back to 0 nor carry it past 1.
        step(30);
        EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f) << c.name << ": held at the end";
    }
}

TEST_F(AnimatorTest, LoopingStateCountsLoopsAndTimeScaleZeroHolds) {
    auto* a = makeAnimator();
    a->play("idle");
    step(180);
    // 180 frames are 1.5 s of a 1 s loop: one full loop and half of the next. The tolerance
    // absorbs rounding summed over the frames.
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-4f);
    Time::setTimeScale(0);
    step(60);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-4f);
    // A negative speed is clamped to 0, so playback can't run backwards.
    a->setSpeed(-3);
    EXPECT_EQ(a->speed(), 0.0f);
}

TEST_F(AnimatorTest, EntersTheDefaultStateOnEnableAndKeepsStateAcrossDisable) {
    auto* a = makeAnimator();
    EXPECT_EQ(a->currentStateName(), "idle");
    // The second argument is a normalized start, so half of the 0.5 s state remains: 0.25 s, or 30
    // frames. The 30 inactive frames would finish it if they counted; the 30 after reactivation
    // do.
    a->play("open", 0.5f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    a->owner()->setActive(false);
    step(30);
    a->owner()->setActive(true);
    EXPECT_TRUE(a->isInState("open"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f) << "no time passes while inactive";
    step(30);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
    a->play("open");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f) << "playing the current state restarts it";
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndIgnored) {
    LogCapture log;
    auto* a = makeAnimator();
    a->play("open");
    // Moves the time away from 0 (12 frames are 0.1 s, or 0.2 of the state), so a wrong restart
    // would show.
    step(12);
    const float before = a->normalizedTime();
    a->play("close");
    EXPECT_EQ(a->currentStateName(), "open");
    EXPECT_FLOAT_EQ(a->normalizedTime(), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("close"), std::string::npos);

    // Before any state is entered there is nothing to report on.
    auto* empty = SceneObject::create("bare")->addComponent<Animator>();
    empty->play("x");
    EXPECT_EQ(empty->currentStateName(), "");
    EXPECT_EQ(empty->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, BoolsAndACopyThatStartsFresh) {
    auto* a = makeAnimator();
    EXPECT_FALSE(a->getBool("focus"));
    a->setBool("focus", true);
    EXPECT_TRUE(a->getBool("focus"));
    a->play("open");
    // Leaves the source halfway through "open", so a copy that took over its state or time would
    // be noticed.
    step(30);

    auto* copy = SceneObject::instantiate(*a);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->getBool("focus")) << "parameters are authored data";
    EXPECT_EQ(copy->currentStateName(), "idle") << "the copy enters its default state";
    EXPECT_FLOAT_EQ(copy->normalizedTime(), 0.0f);
    EXPECT_TRUE(a->isInState("open"));
}

TEST_F(AnimatorTest, BadLengthsAreTakenAsZero) {
    LogCapture log;
    auto* a = SceneObject::create("o")->addComponent<Animator>();
    a->addState("nan", std::nanf(""), false);
    a->addState("neg", -1, true);
    // Adding a name again overwrites the state, so two states remain and "neg" has length 2.
    a->addState("neg", 2, true);  // replaced
    EXPECT_EQ(a->states().size(), 2u);
    a->play("nan");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
    a->play("neg", 0.25f);
    EXPECT_FLOAT_EQ(a->currentStateLength(), 2.0f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    // One line each for the NaN length, the negative length and the repeated name.
    EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace engine::test

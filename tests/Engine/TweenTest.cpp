/*
 * Drives tweens one frame at a time and compares the tweened value, the state of the returned
 * reference and the journal of callbacks with numbers worked out by hand. A frame is 1/120 s, so a
 * one-second tween takes 120 steps and halfway is step 60. Tweens read and write fixture fields or
 * locals through getter and setter lambdas, so a test can change the value behind a tween's back.
 * Journal entries carry the frame number, which pins both when a callback ran and in what order.
 */
#include "Engine/Tween.h"

#include <stdexcept>

#include "Engine/Time.h"
#include "tests/Engine/TweenTestSupport.h"

namespace engine::test {

using TweenTest = TweenFixture;

// Seconds in one frame, and also how far a linear 0 to 1 tween of one second moves per step.
constexpr float kStep = 1.0f / 120;

// The split into 1 + 59 + 59 + 1 steps looks at the first frame, the midpoint, the last frame
// before the end and the end itself. The final value is compared without tolerance, so summed
// rounding error must not reach it. Completion comes before the kill callback, both in frame 120,
// and ten further steps add no update.
TEST_F(TweenTest, FloatTweenMovesFrameByFrameAndLandsExactly) {
    int updates = 0;
    TweenRef t = tweenX(1, 1).onUpdate([&] { ++updates; }).onComplete(note("complete")).onKill(note("kill"));
    EXPECT_EQ(x, 0);
    step();
    EXPECT_NEAR(x, kStep, 1e-6);
    step(59);
    EXPECT_NEAR(x, 0.5f, 1e-5);
    step(59);
    EXPECT_LT(x, 1);
    EXPECT_TRUE(t.isActive());
    step();
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(updates, 120);
    EXPECT_EQ(take(), (std::vector<std::string>{"120 complete", "120 kill"}));
    step(10);
    EXPECT_EQ(updates, 120);
}

TEST_F(TweenTest, EveryValueTypeReachesItsEndExactly) {
    int count = 0, big = 0;
    Vector2 v2{0, 0};
    Vector3 v3{1, 2, 3};
    Color c = Color::black();
    Tweens::to([&] { return count; }, [&](int v) { count = v; }, 10, 1).setEase(Ease::Linear);
    // An end that float cannot hold: near two billion its neighbours are 128 apart, so a trip
    // through float would give 2'000'000'000. Halfway a tolerance of 500 is allowed, but the
    // landing must be the exact integer.
    Tweens::to([&] { return big; }, [&](int v) { big = v; }, 2'000'000'001, 1).setEase(Ease::Linear);
    Tweens::to([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1).setEase(Ease::Linear);
    Tweens::to([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 2, 1}, 1).setEase(Ease::Linear);
    Tweens::to([&] { return c; }, [&](Color v) { c = v; }, Color::clear(), 1).setEase(Ease::Linear);
    step(60);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(big, 1'000'000'000, 500);
    EXPECT_TRUE(approximately(v2, {1, -2}, 1e-4f));
    EXPECT_TRUE(approximately(v3, {2, 2, 2}, 1e-4f));
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_NEAR(c.r, 0, 1e-6);
    step(60);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(big, 2'000'000'001);
    EXPECT_EQ(v2, (Vector2{2, -4}));
    EXPECT_EQ(v3, (Vector3{3, 2, 1}));
    EXPECT_EQ(c, Color::clear());
}

// At t = 0.5 OutBounce gives 7.5625 × (0.5 − 1.5/2.75)² + 0.75 = 0.765625, and OutQuad gives 1 −
// 0.5² = 0.75. The second tween is built without `tweenY`, because that helper sets a linear ease
// and would hide the default.
TEST_F(TweenTest, EaseShapesTheValueAndDefaultsToOutQuad) {
    tweenX(1, 1).setEase(Ease::OutBounce);
    Tweens::to([this] { return y; }, [this](float v) { y = v; }, 1.0f, 1);
    step(60);
    EXPECT_NEAR(x, 0.765625f, 1e-4);
    EXPECT_NEAR(y, 0.75f, 1e-4);
}

TEST_F(TweenTest, MadeDuringAFrameItFirstMovesInTheNext) {
    struct Maker : Component {
        std::function<void()> make;
        // The exchange empties `make` before the call, so each assigned function runs once.
        void onFrame() override { std::exchange(make, nullptr)(); }
    };
    auto obj = SceneObject::create("maker");
    auto* maker = obj->addComponent<Maker>();
    maker->make = [] {};
    step();
    maker->make = [this] { tweenX(1, 1); };
    step();
    EXPECT_EQ(x, 0) << "made in this frame's per-frame handlers";
    step();
    EXPECT_NEAR(x, kStep, 1e-6);

    // Made by another tween's callback inside the tween phase.
    tweenY(1, 0).onComplete([this] { tweenY(3, 1); });
    step();
    EXPECT_EQ(y, 1);
    step();
    EXPECT_NEAR(y, 1 + 2 * kStep, 1e-5);
}

// The delay is 60 frames. x changes to 4 in the middle of it, and the first update, in frame 60,
// still shows 4. Sixty frames later the tween is halfway from 4 to 10, at 7; a start value read at
// creation would give 5.
TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadAfterIt) {
    tweenX(10, 1).setDelay(0.5f).onUpdate(note("update"));
    step(30);
    EXPECT_EQ(x, 0);
    x = 4;
    step(29);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_NEAR(x, 4, 1e-4);
    EXPECT_EQ(take(), (std::vector<std::string>{"60 update"}));
    step(60);
    EXPECT_NEAR(x, 7, 1e-3);
    step(60);
    EXPECT_EQ(x, 10);
}

// The 0.25 s delay is 30 frames, and x becomes 7 within it. The end is therefore 7 + 10 = 17, with
// 12 at halfway, and not 5 + 10.
TEST_F(TweenTest, RelativeEndIsAddedToTheStartReadAfterTheDelay) {
    x = 5;
    tweenX(10, 1).setRelative().setDelay(0.25f);
    step(15);
    x = 7;
    step(15 + 60);
    EXPECT_NEAR(x, 12, 1e-3);
    step(60);
    EXPECT_EQ(x, 17);
}

// 0 → 1 over 0.5 s, linear; values after 30, 60, 90 and 120 frames.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at30, at60, at90, at120;
        bool activeAfter120;
    };
    // One loop is 60 frames, so frames 60 and 120 fall on loop borders. While loops remain,
    // Restart already reads 0 there, and only the last loop rests on its end value. Incremental
    // starts each loop where the previous one ended, giving 1.5 at frame 90. The third yoyo loop
    // is about to climb again at frame 120, hence 0 and still active.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, 0.5f, 0, 0.5f, 1, false},
        {"yoyo twice", 2, LoopType::Yoyo, 0.5f, 1, 0.5f, 0, false},
        {"incremental twice", 2, LoopType::Incremental, 0.5f, 1, 1.5f, 2, false},
        {"yoyo three times", 3, LoopType::Yoyo, 0.5f, 1, 0.5f, 0, true},
        {"endless restart", -1, LoopType::Restart, 0.5f, 0, 0.5f, 0, true},
        {"zero loops run once", 0, LoopType::Yoyo, 0.5f, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tween of the previous case, which may still be running. x must be 0 again
        // before the new one reads its start.
        Runtime::reset();
        x = 0;
        TweenRef t = tweenX(1, 0.5f).setLoops(c.loops, c.type);
        step(30);
        EXPECT_NEAR(x, c.at30, 1e-4);
        step(30);
        EXPECT_NEAR(x, c.at60, 1e-4);
        step(30);
        EXPECT_NEAR(x, c.at90, 1e-4);
        step(30);
        EXPECT_NEAR(x, c.at120, 1e-4);
        if (!c.activeAfter120) {
            EXPECT_EQ(x, c.at120) << "a finished tween lands exactly";
        }
        EXPECT_EQ(t.isActive(), c.activeAfter120);
    }
}

// The second loop is 15 of 60 frames in, so it shows the ease at 1 − 0.25 = 0.75, which is 0.9375.
// Easing the way back afresh would give 1 − 0.4375 = 0.5625 instead.
TEST_F(TweenTest, YoyoRunsBackAlongTheMirroredEase) {
    tweenX(1, 0.5f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo);
    step(60 + 15);
    EXPECT_NEAR(x, ease(Ease::OutQuad, 0.75f), 1e-4);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
    tweenX(1, 1);
    TweenRef real = tweenY(1, 1).setIgnoreTimeScale();
    step(60);
    Time::setTimeScale(0);
    step(60);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(real.isActive());
    // At half speed 60 frames add only 0.25 s of game time, taking x from 0.5 to 0.75.
    Time::setTimeScale(0.5f);
    step(60);
    EXPECT_NEAR(x, 0.75f, 1e-4);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    tweenX(3, 0).onComplete(note("x"));
    // With no duration, endless loops still complete once. The delay of 0.05 s is six frames,
    // hence "6 y".
    tweenY(4, 0).setDelay(0.05f).setLoops(-1).onComplete(note("y"));
    EXPECT_EQ(x, 0);
    step();
    EXPECT_EQ(x, 3);
    step(5);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(take(), (std::vector<std::string>{"1 x", "6 y"}));
}

TEST_F(TweenTest, LinkedTweenHoldsWhileInactiveAndDiesWithItsObject) {
    auto parent = SceneObject::create("parent");
    auto child = SceneObject::create("child", parent.get());
    TweenRef t = tweenX(1, 1).setLink(child).onKill(note("kill"));
    step(30);
    const float held = x;
    EXPECT_NEAR(held, 0.25f, 1e-4);

    // Switching off the parent is enough to hold a tween linked to the child. It stays active but
    // no longer counts as playing, and later resumes from the held value without catching up.
    parent->setActive(false);
    step(30);
    EXPECT_EQ(x, held);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());

    parent->setActive(true);
    EXPECT_TRUE(t.isPlaying());
    step(30);
    EXPECT_NEAR(x, 0.5f, 1e-4);

    SceneObject::destroy(child.get());
    step();  // the object is removed at the end of this frame
    EXPECT_TRUE(t.isActive());
    const float last = x;
    // The tween finds its object gone in the frame after the removal, here frame 92. It is killed
    // without writing the value once more.
    step();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(x, last);
    EXPECT_EQ(take(), (std::vector<std::string>{"92 kill"}));
}

// A throw from `onUpdate` leaves its tween running, so 12 frames give 12 errors; the throwing
// setter adds one and ends its tween in frame 1. That makes 13. The first error is "boom" because
// the x tween was made first and updates first.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndThrowingSetterKillsOnlyItsTween) {
    tweenX(1, 0.1f).onUpdate([] { throw std::runtime_error("boom"); }).onComplete(note("x done"));
    Tweens::to([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1).onKill(note("bad killed"));
    tweenY(1, 0.1f).onComplete(note("y done"));
    step(12);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"1 bad killed", "12 x done", "12 y done"}));
    EXPECT_EQ(Runtime::handlerErrors(), 13u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("boom"), std::string::npos);
}

TEST_F(TweenTest, StaleReferencesReadInactiveAndIgnoreCalls) {
    TweenRef done = tweenX(1, 0);
    step();
    TweenRef reused = tweenY(1, 1);  // may take the node `done` had
    // None of these calls may reach `reused`, even if both share a node. A leaked delay of 5 s
    // would keep y from reaching 1 within 120 frames, and a leaked callback would show in the
    // journal.
    done.setDelay(5).setLoops(-1).onComplete(note("wrong"));
    done.kill();
    done.pause();
    EXPECT_FALSE(done.isActive());
    EXPECT_TRUE(reused.isActive());
    EXPECT_TRUE(reused.isPlaying());
    step(120);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(TweenRef().isActive());
}

}  // namespace engine::test

/*
 * Exercises the calls that act on many tweens at once: by target, on all of them, or through a
 * reset. It also covers delayed calls, capacity and the place of tweens within a frame. Tests step
 * to a known frame, act, and then check the returned count, the values and the journal. Much of it
 * concerns tweens ended from outside or from inside their own callbacks, where the order of
 * updates decides the result.
 */
#include "Engine/Tweens.h"

#include "Engine/Routine.h"
#include "Engine/Time.h"
#include "tests/Engine/TweenTestSupport.h"

namespace engine::test {

using TweensTest = TweenFixture;

TEST_F(TweensTest, KillByTargetWithAndWithoutCompleting) {
    int owner = 0, other = 0;
    float z = 0;
    TweenRef a = tweenX(1, 1).setTarget(&owner).onComplete(note("a complete")).onKill(note("a kill"));
    tweenY(1, 1).setTarget(&owner);
    TweenRef c = Tweens::to([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1).setTarget(&other);
    step(60);
    // Counts both tweens of this target. Killing leaves the values where they are and runs the
    // kill callback at once, without the completion callback.
    EXPECT_EQ(Tweens::kill(&owner), 2);
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(c.isActive());
    const float xAt60 = x;
    step();
    EXPECT_EQ(x, xAt60);
    EXPECT_EQ(take(), (std::vector<std::string>{"60 a kill"}));

    tweenX(5, 1).setTarget(42).setDelay(2).onComplete(note("delayed complete"));
    tweenY(5, 1).setTarget(42).onComplete(note("y complete"));
    step(30);
    // Frame 91 is 60 + 1 + 30. The first tween is still in its 2 s delay, yet it jumps to its end
    // and counts as completed.
    EXPECT_EQ(Tweens::complete(42), 2);
    EXPECT_EQ(x, 5) << "completed during its delay";
    EXPECT_EQ(y, 5);
    EXPECT_EQ(take(), (std::vector<std::string>{"91 delayed complete", "91 y complete"}));

    // `c` is still running at this point, so a null or zero target would be caught matching it.
    // `owner` has no tweens left.
    EXPECT_EQ(Tweens::kill(nullptr), 0);
    EXPECT_EQ(Tweens::kill(0), 0);
    EXPECT_EQ(Tweens::kill(&owner), 0);
    EXPECT_TRUE(c.isActive());
}

TEST_F(TweensTest, BackAndElasticEasesOvershootTheirEnds) {
    tweenX(1, 0.3f).setEase(Ease::OutBack);
    tweenY(1, 0.3f).setEase(Ease::InBack);
    step(18);  // half-way
    EXPECT_NEAR(x, ease(Ease::OutBack, 0.5f), 1e-5);
    EXPECT_GT(x, 1);
    // Step 21 of 36 is t ≈ 0.583. InBack stays negative until about 0.63, so y is still below 0.
    step(3);  // 0.175 s: InBack still below its start
    EXPECT_LT(y, 0);
    step(20);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

TEST_F(TweensTest, CompletingEndlessLoopsEndsTheCurrentLoop) {
    TweenRef a = tweenX(1, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete(note("a"));
    TweenRef b = tweenY(1, 0.5f).setLoops(-1, LoopType::Incremental);
    // Frame 75 is 15 frames into the second loop. That loop runs from 1 back to 0 for the yoyo and
    // from 1 to 2 for the incremental tween, and each lands on the end of that loop, whichever of
    // the two calls ends it.
    step(75);
    a.complete();
    b.kill(true);
    EXPECT_EQ(x, 0) << "loop 2 of a yoyo ends at the start value";
    EXPECT_EQ(y, 2);
    EXPECT_FALSE(a.isActive());
    EXPECT_EQ(take(), (std::vector<std::string>{"75 a"}));
}

TEST_F(TweensTest, KillAllWithAndWithoutCompleting) {
    tweenX(1, 1).onComplete(note("x"));
    Tweens::sequence().append(tweenY(2, 1)).onComplete(note("seq"));
    step(10);
    // A tween appended to a sequence is not counted on its own: the sequence and the x tween make
    // two.
    EXPECT_EQ(Tweens::activeCount(), 2u);
    EXPECT_EQ(Tweens::killAll(true), 2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"10 x", "10 seq"}));

    tweenX(0, 1).onComplete(note("never")).onKill(note("killed"));
    // Killed before its first update, so x keeps the 1 it already had. The kill callback runs
    // inside this call, still in frame 10.
    EXPECT_EQ(Tweens::killAll(), 1);
    EXPECT_EQ(Tweens::activeCount(), 0u);
    step();
    EXPECT_EQ(x, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"10 killed"}));
}

TEST_F(TweensTest, PauseAndPlayByReferenceAndByTarget) {
    TweenRef t = tweenX(1, 1).setTarget(7);
    step(30);
    EXPECT_EQ(Tweens::pause(7), 1);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    step(30);
    EXPECT_NEAR(x, 0.25f, 1e-4);
    t.play();
    EXPECT_TRUE(t.isPlaying());
    step(30);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    t.pause();
    // These 30 frames pass while paused and add nothing; the 60 after `play` cover the missing
    // half.
    step(30);
    EXPECT_EQ(Tweens::play(7), 1);
    step(60);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(Tweens::pause(7), 0) << "ended";
}

// At half speed 0.3 s of game time takes 0.6 s, which is 72 frames. The call passing `true`
// ignores the scale and needs 12. The cancelled one would have run at frame 48.
TEST_F(TweensTest, DelayedCallsRunOnTheirFrame) {
    Time::setTimeScale(0.5f);
    Tweens::delayedCall(0.3f, note("game"));
    Tweens::delayedCall(0.1f, note("real"), true);
    Tweens::delayedCall(0, note("next frame"));
    TweenRef cancelled = Tweens::delayedCall(0.2f, note("cancelled"));
    step(5);
    cancelled.kill();
    step(100);
    EXPECT_EQ(take(), (std::vector<std::string>{"1 next frame", "12 real", "72 game"}));
}

TEST_F(TweensTest, CapacityGrowsWithAWarningAndNeverFails) {
    Tweens::setCapacity(1000, 200);
    EXPECT_EQ(Tweens::tweenCapacity(), 1000);
    EXPECT_EQ(Tweens::sequenceCapacity(), 200);

    Tweens::setCapacity(2, 1);
    // Fills both limits exactly: two tweens, one of them inside the one sequence. No warning is
    // due yet.
    tweenX(1, 1);
    Tweens::sequence().append(tweenY(1, 1));
    EXPECT_TRUE(warnings.empty());
    bool ran = false;
    // A delayed call takes a tween place as well. It is the third, so the capacity doubles from 2
    // to 4 with a single warning; the next sequence likewise doubles 1 to 2.
    Tweens::delayedCall(0.5f, [&] { ran = true; });
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("capacity grows to 4"), std::string::npos) << warnings[0];
    EXPECT_EQ(Tweens::tweenCapacity(), 4);
    Tweens::sequence();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Tweens::sequenceCapacity(), 2);

    step(120);
    EXPECT_TRUE(ran);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // Ended tweens give their places back.
    for (int i = 0; i < 4; ++i) tweenX(1, 1);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TweensTest, KillingFromCallbacksIsSafe) {
    // Declared before the tweens exist, so that the callbacks can capture them by reference.
    TweenRef a, b, self;
    a = tweenX(1, 1).onUpdate([&] {
        a.onUpdate(nullptr);  // clears the callback that is running
        b.kill();
        a.kill();
        // The new tween below survives because it is made after this call. `b` is already dead
        // here, so its kill callback must not run again.
        Tweens::killAll();
        tweenY(5, 0);
    });
    b = tweenY(1, 1).onKill(note("b kill"));
    step();
    EXPECT_NEAR(x, 1.0f / 120, 1e-6);
    EXPECT_EQ(y, 0) << "b was killed before its update";
    EXPECT_EQ(take(), (std::vector<std::string>{"1 b kill"}));
    step();
    EXPECT_EQ(y, 5) << "the tween made in the callback ran in the next frame";

    // Completing itself from its own update finishes once, after that update.
    x = 0;
    self = tweenX(1, 1).onUpdate([&] { self.complete(); }).onComplete(note("self complete"));
    step();
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(self.isActive());

    // The first tween of a sequence kills the sequence as it completes; the second never starts.
    x = y = 0;
    SequenceRef s = Tweens::sequence();
    s.append(tweenX(1, 0.1f).onComplete([&] { s.kill(); })).append(tweenY(1, 0.1f).onUpdate(note("second")));
    // Kills everything with completion while the sequence is itself being killed. The sequence
    // must not be completed by this: y would become 1 and "second" could appear in the journal.
    s.onKill([] { Tweens::killAll(true); });
    step(30);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(take(), (std::vector<std::string>{"3 self complete"}));
}

namespace {
// Started before a step, it resumes during that step and marks the point in the frame where
// routines run.
Routine journalAfterAFrame() {
    co_await wait::nextFrame();
    journal().push_back("routine");
}
}  // namespace

TEST_F(TweensTest, TweensRunAfterRoutinesAndBeforeLateHandlersAndTheHookStillRuns) {
    auto obj = SceneObject::create("o");
    auto* recorder = obj->addComponent<Recorder>("r");
    // Uses up the recorder's first frame and discards its entries, so the journal below holds one
    // ordinary frame.
    step();
    take();
    recorder->startRoutine(journalAfterAFrame());
    Runtime::setPhaseHook(FramePhase::Tweens, [] { journal().push_back("hook"); });
    tweenX(1, 1).onUpdate([] { journal().push_back("tween"); });
    step();
    // Removes the hook, so that it does not run in later frames.
    Runtime::setPhaseHook(FramePhase::Tweens, {});
    EXPECT_EQ(take(), (std::vector<std::string>{"r:frame", "routine", "tween", "hook", "r:late"}));
}

TEST_F(TweensTest, ResetDropsTweensWithoutCallbacksAndRestoresTheCapacity) {
    Tweens::setCapacity(1000, 200);
    TweenRef t = tweenX(1, 1).onKill(note("kill")).onComplete(note("complete"));
    Tweens::sequence().append(tweenY(1, 1));
    // Neither the kill nor the completion callback runs. The raised limits return to 128 and 32,
    // and 120 further steps leave x untouched.
    Runtime::reset();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_EQ(Tweens::tweenCapacity(), 128);
    EXPECT_EQ(Tweens::sequenceCapacity(), 32);
    step(120);
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(take().empty());
}

}  // namespace engine::test

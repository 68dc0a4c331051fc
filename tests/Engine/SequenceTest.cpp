/*
 * Checks how sequences place tweens, callbacks and pauses on one timeline and run them through
 * loops, kills, completion and refused changes. A frame is 1/120 s, so step(60) is half a second,
 * and each note in the journal begins with the number of its frame. take() returns the journal and
 * empties it. The tweens of x and y write to the fixture's own values, which the tests then read.
 */
#include "Engine/Sequence.h"

#include <memory>

#include "Engine/Time.h"
#include "tests/Engine/TweenTestSupport.h"

namespace engine::test {

class SequenceTest : public TweenFixture {
protected:
    // A linear 0 → 1 tween of `v` that notes its first update and its completion.
    TweenRef tracked(float& v, const std::string& name, float duration) {
        // Shared because the update callback outlives this call; exchange returns the old value,
        // so the note is made at the first update only.
        auto started = std::make_shared<bool>(false);
        auto first = note(name + " start");
        // Both lambdas refer to v, so it has to outlive the tween.
        return Tweens::to([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, duration)
            .setEase(Ease::Linear)
            .onUpdate([started, first] {
                if (!std::exchange(*started, true)) first();
            })
            .onComplete(note(name + " end"));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalCallbackAndPrependPlaceEverything) {
    float a = 0, b = 0, c = 0, d = 0;
    SequenceRef s = Tweens::sequence();
    // Prepending moves everything placed before it by 0.5 s, or 60 frames: D, inserted at 0.25,
    // runs from 0.75 to 1.0, which is frames 90 to 120.
    s.append(tracked(a, "A", 0.5f))             // A 0.5 .. 1.0 once the prepended 0.5 s is counted
        .join(tracked(b, "B", 0.25f))           // B 0.5 .. 0.75
        .appendInterval(0.25f)                  // nothing until 1.25
        .appendCallback(note("callback"))       // at 1.25
        .append(tracked(c, "C", 0.5f))          // C 1.25 .. 1.75
        .insert(0.25f, tracked(d, "D", 0.25f))  // D 0.75 .. 1.0
        .prependInterval(0.5f)
        .onComplete(note("sequence end"));
    // One frame short of the prepended pause, so nothing may have started.
    step(59);
    EXPECT_TRUE(take().empty());
    step(240 - 59);
    EXPECT_EQ(take(), (std::vector<std::string>{"60 A start", "60 B start", "90 B end", "90 D start", "120 A end",
                                                "120 D end", "150 callback", "150 C start", "210 C end",
                                                "210 sequence end"}));
    EXPECT_EQ(a + b + c + d, 4);
    EXPECT_FALSE(s.isActive());
}

// A: 0 → 1 over 0.5 s, a callback, B: 0 → 1 over 0.5 s; two loops of 1 s.
TEST_F(SequenceTest, RestartAndYoyoLoops) {
    struct Case {
        LoopType type;
        // At frame 150 the second loop is 30 frames in. Restarted, A is half done and B is back at
        // 0; in a yoyo the way back has taken B to 0.5 while A still stands at 1. At frame 210 the
        // yoyo is 30 frames from the start, so A is at 0.5.
        float aAt150, bAt150, aAt210, aEnd, bEnd;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 0, 1, 1, 1, {"60 A end", "60 callback", "120 B end", "180 A end", "180 callback", "240 B end", "240 done"}},
        {LoopType::Yoyo, 1, 0.5f, 0.5f, 0, 0, {"60 A end", "60 callback", "120 B end", "180 callback", "240 done"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // Starts the frame count again, so both cases can expect the same numbers.
        Runtime::reset();
        take();
        // The tweens begin from the current values, so these must not carry over from the case
        // before.
        x = y = 0;
        Tweens::sequence()
            .append(tweenX(1, 0.5f).onComplete(note("A end")))
            .appendCallback(note("callback"))
            .append(tweenY(1, 0.5f).onComplete(note("B end")))
            .setLoops(2, k.type)
            .onComplete(note("done"));
        // 150 + 60 + 60 is 270 frames, 30 past the end at 240, so a late or repeated note would
        // show in the journal.
        step(150);
        EXPECT_NEAR(x, k.aAt150, 1e-4);
        EXPECT_NEAR(y, k.bAt150, 1e-4);
        step(60);
        EXPECT_NEAR(x, k.aAt210, 1e-4);
        step(60);
        EXPECT_EQ(x, k.aEnd);
        EXPECT_EQ(y, k.bEnd);
        EXPECT_EQ(take(), k.journal);
    }
}

TEST_F(SequenceTest, YoyoRunsACallbackAtATurningPointOncePerTurn) {
    Tweens::sequence()
        .appendCallback(note("start"))
        .append(tweenX(1, 0.5f))
        .appendCallback(note("end"))
        .setLoops(3, LoopType::Yoyo);
    step(200);
    // Each turn touches a callback from both sides, at the end of one loop and the start of the
    // next, but it is noted once.
    EXPECT_EQ(take(), (std::vector<std::string>{"1 start", "60 end", "120 start", "180 end"}));
}

TEST_F(SequenceTest, NestedSequenceRunsInItsSlotAndRestartsWithItsParent) {
    SequenceRef inner = Tweens::sequence().append(tweenY(1, 0.25f)).appendCallback(note("inner callback"));
    Tweens::sequence().append(tweenX(1, 0.25f)).append(inner).setLoops(2).onComplete(note("outer end"));
    step(90);
    // A loop of the outer sequence is 60 frames, so frame 90 is halfway through the second: x is
    // done again and the inner sequence is about to start.
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0, 1e-4) << "rewound for the second loop";
    step(30);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"60 inner callback", "120 inner callback", "120 outer end"}));
}

TEST_F(SequenceTest, KilledSequenceKillsItsChildren) {
    TweenRef a = tweenX(1, 1).onKill(note("a kill"));
    TweenRef b = tweenY(1, 1).onKill(note("b kill"));
    SequenceRef s = Tweens::sequence().append(a).append(b).onKill(note("sequence kill"));
    step(30);
    // Refused with a warning: the sequence owns its children's lifetime.
    a.kill();
    EXPECT_TRUE(a.isActive()) << "a tween in a sequence is killed with it";
    EXPECT_EQ(warnings.size(), 1u);
    s.kill();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    // The children are told before the sequence itself.
    EXPECT_EQ(take(), (std::vector<std::string>{"30 a kill", "30 b kill", "30 sequence kill"}));
    const float held = x;
    step(30);
    EXPECT_EQ(x, held);
}

TEST_F(SequenceTest, ANestedTargetMatchesItsWholeSequence) {
    // Only its address is used, as a tag.
    int owner = 0;
    SequenceRef s = Tweens::sequence().append(tweenX(1, 1)).append(tweenY(1, 1).setTarget(&owner));
    TweenRef loose = tweenX(1, 1);
    step();
    // One child has the target, yet the sequence is paused as a whole and counts as one; the loose
    // tween has no target and goes on.
    EXPECT_EQ(Tweens::pause(&owner), 1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(Tweens::kill(&owner), 1);
    EXPECT_FALSE(s.isActive());
    EXPECT_TRUE(loose.isActive());
}

TEST_F(SequenceTest, CompletingRunsEverythingLeftInOrder) {
    SequenceRef s = Tweens::sequence()
                        .append(tweenX(1, 1))
                        .appendCallback(note("callback"))
                        .append(tweenY(2, 1).onComplete(note("y end")))
                        .onComplete(note("done"));
    step(30);
    s.complete();
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    // All in frame 30, where complete() was called, and in the order of the timeline.
    EXPECT_EQ(take(), (std::vector<std::string>{"30 callback", "30 y end", "30 done"}));
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStartedOrWithATweenInUse) {
    TweenRef running = tweenX(1, 1);
    step();
    // The tween has already run a frame on its own, so it cannot be taken in; the sequence itself
    // stays usable.
    SequenceRef s = Tweens::sequence().append(running);
    EXPECT_EQ(warnings.size(), 1u);
    TweenRef fresh = tweenY(1, 0.5f);
    // The append is accepted; the join is refused, as the tween now belongs to a sequence.
    s.append(fresh).join(fresh);
    EXPECT_EQ(warnings.size(), 2u);
    s.append(s);
    EXPECT_EQ(warnings.size(), 3u);
    step();
    TweenRef late = tweenY(5, 1);
    // The sequence has started, so both calls are refused and each gives its own warning.
    s.append(late).appendInterval(1);
    EXPECT_EQ(warnings.size(), 5u);
    step(120);
    EXPECT_EQ(x, 1) << "refused tweens run on their own";
    // The accepted tween also writes y but ends after 60 frames; the refused one lasts 120 and has
    // the last word.
    EXPECT_EQ(y, 5);
}

TEST_F(SequenceTest, DelayAndTimeModeAreTheSequencesOwn) {
    Tweens::sequence().append(tweenX(1, 0.5f)).setDelay(0.25f).setIgnoreTimeScale();
    Tweens::sequence().append(tweenY(1, 0.5f).setIgnoreTimeScale());
    Time::setTimeScale(0);
    step(29);
    EXPECT_EQ(x, 0);
    // 29 + 61 = 90 frames: 30 of delay and 60 of tween, counted in real time as the time scale is
    // 0.
    step(61);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0) << "a child's own time mode is ignored";
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesEndOnTheirFirstUpdate) {
    Tweens::sequence().onComplete(note("empty"));
    Tweens::sequence().appendCallback(note("callback")).setLoops(3).onComplete(note("callbacks done"));
    step();
    // A loop without length takes no time, so all three run within one update.
    EXPECT_EQ(take(), (std::vector<std::string>{"1 empty", "1 callback", "1 callback", "1 callback", "1 callbacks done"}));
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(SequenceTest, RelativeChildReadsItsStartWhenReached) {
    // Each adds 1 to the value found when its turn comes: 0 to 1, then 1 to 2. Had both read their
    // start when built, x would end at 1.
    Tweens::sequence().append(tweenX(1, 0.25f).setRelative()).append(tweenX(1, 0.25f).setRelative());
    step(30);
    EXPECT_NEAR(x, 1, 1e-5);
    step(30);
    EXPECT_EQ(x, 2);
}

}  // namespace engine::test

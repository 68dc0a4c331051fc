/*
 * Checks in which frame and order a SkeletonAnimation calls its start, event and complete
 * listeners, and how its plays, queue, pose, skins and copies behave. The fixture's listeners
 * write "what@frame" lines to the journal; a test requests plays, runs frames with step() and
 * compares what take() hands back since the last call. Expected frame numbers rest on 120 frames a
 * second, so a 0.3 s play ends on frame 36 and a 0.5 s loop on frame 60.
 */
#include "Engine/SkeletonAnimation.h"

#include <algorithm>

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"

namespace engine::test {

class SkeletonAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        build();
    }
    // Kept apart from SetUp() so that a test looping over cases can call Runtime::reset() and then
    // build again. The new component has no plays, and frame numbers count from 1 again, which the
    // expected values of those cases rely on.
    void build() {
        skel = SceneObject::create("hero")->addComponent<SkeletonAnimation>();
        // The events are listed out of time order on purpose of coverage: stepLeft at 0.0 comes
        // second here but is expected to fire first.
        skel->defineAnimation("walk", 0.5f, {{"stepRight", 0.25f}, {"stepLeft", 0.0f}});
        skel->defineAnimation("attack", 0.3f, {{"hit", 0.3f}});
        skel->defineAnimation("idle", 1.0f);
        skel->defineAnimation("die", 0.6f);
        skel->setStartListener([](const TrackAnimation& t) { note("start " + t.name()); });
        skel->setCompleteListener([](const TrackAnimation& t) { note("complete " + t.name()); });
        skel->setEventListener([](const TrackAnimation&, const SkeletonEvent& e) { note("event " + e.name); });
    }
    // "what@frame"
    static void note(const std::string& what) { journal().push_back(what + "@" + std::to_string(Time::frameCount())); }
    // Returns the frame of the first line for this exact event, or 0 if there is none; frames
    // count from 1, so 0 can't be a real one. The "@" in the search keeps a name from matching a
    // longer one that begins with it. For "complete walk@60" the name has 13 characters, so the
    // number is read from index 14.
    static std::int64_t frameOf(const std::vector<std::string>& lines, const std::string& what) {
        for (const auto& l : lines)
            if (l.rfind(what + "@", 0) == 0) return std::stoll(l.substr(what.size() + 1));
        return 0;
    }
    // Not owned here. build() points it at a new component, so after a Runtime::reset() it must
    // not be used until build() has run.
    SkeletonAnimation* skel = nullptr;
};

TEST_F(SkeletonAnimationTest, LoopFiresEventsAndCompletesAtEveryLoopEnd) {
    skel->setAnimation(0, "walk", true);
    EXPECT_TRUE(take().empty()) << "nothing is called from inside setAnimation";
    step(120);
    // The loop is 60 frames long, so stepRight at 0.25 s falls on frames 30 and 90. An event at
    // time 0 belongs to the start of a cycle: it fires with the first frame, and at a loop end it
    // comes after the completion, in the same frame.
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "start walk@1", "event stepLeft@1", "event stepRight@30", "complete walk@60",
                          "event stepLeft@60", "event stepRight@90", "complete walk@120", "event stepLeft@120"}));
    EXPECT_EQ(skel->current(0)->completions(), 2);
    EXPECT_FALSE(skel->current(0)->isComplete());
}

// A frame far longer than the loop ends: the cycles before the last few are counted, not
// played one by one, and the play goes on in step afterwards.
TEST_F(SkeletonAnimationTest, AHugeFrameOverALoopEndsAndCountsItsCycles) {
    // With a 0.5 s loop, 1e12 s is 2e12 cycles, more than a 32-bit counter holds, and 1e30 s is
    // 2e30 cycles, more than a 64-bit one holds.
    for (double frame : {1e12, 1e30}) {
        SCOPED_TRACE(frame);
        Runtime::reset();
        build();
        TrackAnimationRef walk = skel->setAnimation(0, "walk", true);
        Runtime::stepFrames(1, frame);
        // A line per cycle would run into the trillions, so this bound fails if the listeners are
        // called for all the skipped cycles.
        EXPECT_LT(take().size(), 300u);
        EXPECT_GT(walk->completions(), 1000000);
        EXPECT_GT(walk->trackTime(), 1e11f);
        // Near 1e12 a float moves in steps of 65536, so adding 1/120 s to it changes nothing. Two
        // completions in the next 120 frames are possible only if the place within the loop is not
        // lost in the huge total.
        step(120);
        const auto lines = take();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("complete walk@", 0) == 0; }),
                  2)
            << "a 0.5 s loop completes twice a second";
    }
}

// The frame in which a 0.3 s play completes, through the three rates that multiply.
TEST_F(SkeletonAnimationTest, SkeletonPlayAndGameRatesMultiply) {
    struct Case {
        float skeletonScale, playScale, gameScale;
        std::int64_t completeFrame;  // 0: not within 200 frames
    };
    // The completion frame is 36 divided by the product of the rates: 2 × 0.5 × 1 gives 36 again,
    // and 0.5 alone gives 72. A rate of 0 on the skeleton or on the play holds it forever, so its
    // expected frame is the 0 that frameOf() returns for a missing line.
    const Case cases[] = {
        {1, 1, 1, 36}, {2, 1, 1, 18}, {1, 0.5f, 1, 72}, {2, 0.5f, 1, 36}, {1, 1, 0.5f, 72}, {0, 1, 1, 0}, {1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        Runtime::reset();
        build();
        skel->timeScale = c.skeletonScale;
        Time::setTimeScale(c.gameScale);
        // The play's own rate is set before the first step, so it holds from the play's first
        // frame; set later, the completion would shift.
        skel->setAnimation(0, "attack", false)->timeScale = c.playScale;
        step(200);
        const auto lines = take();
        EXPECT_EQ(frameOf(lines, "complete attack"), c.completeFrame)
            << c.skeletonScale << " × " << c.playScale << " × " << c.gameScale;
        EXPECT_EQ(frameOf(lines, "event hit"), c.completeFrame) << "an event at the end comes with the completion";
        EXPECT_EQ(frameOf(lines, "start attack"), 1) << "a held play still starts";
    }
}

TEST_F(SkeletonAnimationTest, QueuedPlayTakesOverAtCompletionThenWaitsItsDelay) {
    skel->setAnimation(0, "attack", false);
    auto idle = skel->addAnimation(0, "idle", true);
    EXPECT_EQ(skel->queuedCount(0), 1u);
    // Exactly the length of "attack", so the completion of one play and the start of the next are
    // both in this batch of lines.
    step(36);
    auto lines = take();
    EXPECT_EQ(frameOf(lines, "complete attack"), 36);
    EXPECT_EQ(frameOf(lines, "start idle"), 36) << "the time left over goes to the next play";
    EXPECT_EQ(skel->current(0), idle);

    // With a delay the next play starts that long after the completion.
    skel->setAnimation(0, "attack", false);
    // The replacement "attack" begins after frame 36 and ends on frame 72; 0.1 s of delay is 12
    // more frames, hence a start on frame 84.
    skel->addAnimation(0, "idle", true, 0.1f);
    step(60);
    lines = take();
    EXPECT_EQ(frameOf(lines, "complete attack"), 36 + 36);
    EXPECT_EQ(frameOf(lines, "start idle"), 36 + 36 + 12);

    // Queued behind a looping play: it waits for the loop's end.
    skel->setAnimation(1, "walk", true);
    // Track 1 starts its loop after frame 96, and "die" is queued 10 frames into it. The handover
    // still falls on the loop's end, frame 96 + 60 = 156, the last of the 50 frames run below, and
    // not 60 frames after the queueing.
    step(10);
    skel->addAnimation(1, "die", false);
    step(50);
    lines = take();
    EXPECT_EQ(frameOf(lines, "start die"), 96 + 60);
    EXPECT_EQ(skel->current(1)->name(), "die");
}

TEST_F(SkeletonAnimationTest, NonLoopingPlayCompletesOnceAndHolds) {
    auto attack = skel->setAnimation(0, "attack", false);
    step(100);
    // The event at 0.3 s sits exactly on the end of the play. It must be reported once, ahead of
    // the completion, and the 64 frames that follow must add nothing.
    EXPECT_EQ(take(), (std::vector<std::string>{"start attack@1", "event hit@36", "complete attack@36"}));
    EXPECT_TRUE(attack->isComplete());
    EXPECT_FLOAT_EQ(attack->animationTime(), 0.3f);
    // Queued onto a finished play: it takes over in the next frame.
    skel->addAnimation(0, "idle", true);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"start idle@101"}));
}

TEST_F(SkeletonAnimationTest, ListenersMaySwitchPlaysMidFrame) {
    // Replaces the fixture's complete listener, so it has to write the note itself before it
    // changes the tracks from inside the callback.
    skel->setCompleteListener([this](const TrackAnimation& t) {
        note("complete " + t.name());
        if (t.name() == "attack") skel->setAnimation(0, "die", false);
        if (t.name() == "die") skel->clearTracks();
    });
    auto attack = skel->setAnimation(0, "attack", false);
    skel->addAnimation(0, "idle", true);  // dropped by the listener's setAnimation
    // One frame past the completion: a play set from inside a listener starts in the next frame,
    // so "die" is noted at 37 and not at 36.
    step(37);
    EXPECT_EQ(take(), (std::vector<std::string>{"start attack@1", "event hit@36", "complete attack@36", "start die@37"}));
    EXPECT_EQ(skel->queuedCount(0), 0u);
    // The caller's reference keeps the replaced play readable, and its count stays at the one
    // completion.
    EXPECT_EQ(attack->completions(), 1);
    step(80);
    // "die" lasts 72 frames, 37 to 108. Its completion calls clearTracks() while the frame is
    // still being worked through, after which the track has no current play.
    EXPECT_EQ(take(), (std::vector<std::string>{"complete die@108"}));
    EXPECT_EQ(skel->current(0), nullptr);
}

TEST_F(SkeletonAnimationTest, BadRequestsAreLoggedAndChangeNothing) {
    LogCapture log;
    auto walk = skel->setAnimation(0, "walk", true);
    // An unknown animation returns null and leaves the running "walk" in place; it neither stops
    // the track nor clears it.
    EXPECT_EQ(skel->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(skel->addAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(skel->current(0), walk);
    EXPECT_EQ(skel->queuedCount(0), 0u);
    EXPECT_FALSE(skel->setSkin("awakened"));
    EXPECT_EQ(skel->skinName(), SkeletonAnimation::kDefaultSkin);
    // One line for each refused request: the unknown animation, the negative track and the
    // undefined skin.
    EXPECT_EQ(log.lines.size(), 3u);

    skel->defineSkin("awakened");
    EXPECT_TRUE(skel->setSkin("awakened"));
    EXPECT_EQ(skel->skinName(), "awakened");
}

TEST_F(SkeletonAnimationTest, SetupPoseLastsUntilAPlayIsApplied) {
    EXPECT_TRUE(skel->isAtSetupPose());
    skel->setAnimation(0, "walk", true);
    step();
    EXPECT_FALSE(skel->isAtSetupPose());
    // Resets the pose but not the track: "walk" is still current, so the next frame poses the
    // model again.
    skel->setToSetupPose();
    EXPECT_TRUE(skel->isAtSetupPose());
    step();
    EXPECT_FALSE(skel->isAtSetupPose());
}

TEST_F(SkeletonAnimationTest, NewSkinShowsAfterSlotsResetAndStateApplyPosesAtOnce) {
    skel->defineSkin("awakened");
    skel->setAnimation(0, "walk", true);
    step(3);
    // Choosing a skin and showing it are two steps. skinName() changes here, while shownSkin()
    // follows once the slots are reset.
    EXPECT_TRUE(skel->setSkin("awakened"));
    EXPECT_EQ(skel->shownSkin(), SkeletonAnimation::kDefaultSkin) << "slots keep what they show";
    skel->setSlotsToSetupPose();
    EXPECT_EQ(skel->shownSkin(), "awakened");

    skel->setToSetupPose();
    // Returns whether a play was applied. It poses the model from the current track time, so a
    // caller that has just reset the pose need not wait for the next frame.
    EXPECT_TRUE(skel->applyState());
    EXPECT_FALSE(skel->isAtSetupPose()) << "posed without waiting for a frame";
    const float played = skel->current(0)->trackTime();
    skel->applyState();
    EXPECT_EQ(skel->current(0)->trackTime(), played) << "applying advances no time";

    // Nothing to apply: an empty model, or a play still waiting its delay.
    skel->clearTracks();
    skel->setToSetupPose();
    EXPECT_FALSE(skel->applyState());
    // The track is empty, yet the delay still counts, so the play is not applied and the setup
    // pose must stay.
    skel->addAnimation(1, "idle", true, 0.5f);
    EXPECT_FALSE(skel->applyState());
    EXPECT_TRUE(skel->isAtSetupPose());
}

TEST_F(SkeletonAnimationTest, CopyKeepsAnimationsButNotPlaysOrListeners) {
    skel->defineSkin("awakened");
    skel->setAnimation(0, "walk", true);
    step(5);
    take();
    auto* copy = SceneObject::instantiate(*skel);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->hasAnimation("walk"));
    EXPECT_TRUE(copy->setSkin("awakened"));
    EXPECT_EQ(copy->current(0), nullptr);
    copy->setAnimation(0, "attack", false);
    // Longer than the 36 frames of "attack", so a copied listener would have noted its start, hit
    // and completion by now. Lines about "walk" may still come from the original, which is why the
    // check looks for "attack" alone.
    step(40);
    for (const auto& line : take()) EXPECT_EQ(line.find("attack"), std::string::npos) << line;
    // The copy shares the original's animations until one of them defines its own.
    copy->defineAnimation("dash", 0.2f);
    copy->defineSkin("frozen");
    EXPECT_FALSE(skel->hasAnimation("dash"));
    EXPECT_FALSE(skel->setSkin("frozen"));
    EXPECT_TRUE(copy->hasAnimation("dash"));
    EXPECT_TRUE(copy->hasAnimation("walk"));
}

// A play taken off its track is inert, and one a caller still holds is never reused for a new play.
TEST_F(SkeletonAnimationTest, HeldPlaysStayTheirsAfterReplacement) {
    TrackAnimationRef first = skel->setAnimation(0, "walk", true);
    step(3);
    const float played = first->trackTime();
    // Twenty replacements give a reused play object many chances to show itself as a changed name
    // or time in the held one. The last round (i = 19) plays "walk" again, so the current play has
    // the same name as the held one and must still be a different object.
    for (int i = 0; i < 20; ++i) {
        skel->setAnimation(0, i % 2 ? "walk" : "attack", false);
        step();
    }
    EXPECT_EQ(first->name(), "walk");
    EXPECT_EQ(first->trackTime(), played);
    EXPECT_NE(skel->current(0), first);
    skel->clearTracks();
    EXPECT_EQ(skel->current(0), nullptr);
    EXPECT_EQ(skel->queuedCount(0), 0u);
}

}  // namespace engine::test

/*
 * Drives audio sources frame by frame and compares what they report with the entries they leave in
 * the shared AudioLog. A frame lasts 1/120 s, so clip lengths and delays turn into exact frame
 * counts, and many tests check the frame just before an event and then the event's own frame. The
 * log, the listener's volume and pause, and the clip registry are global. The first two are
 * cleared by a runtime reset, while the registry has to be emptied by the fixture.
 */
#include "Engine/AudioSource.h"

#include "Engine/AudioListener.h"
#include "Engine/AudioLog.h"
#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"

namespace engine::test {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clips come before the source because makeSource copies the music reference into the
        // new source. At 120 frames a second hit lasts 60 frames and music 240.
        hit = AudioClips::add("hit", 0.5f);
        music = AudioClips::add("music", 2.0f);
        source = makeSource("speaker");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Registered clips outlive a runtime reset, so without this call they would still be there
        // for the next test.
        AudioClips::clear();
    }
    AudioSource* makeSource(const char* name) {
        auto* s = SceneObject::create(name)->addComponent<AudioSource>();
        s->clip = music;
        return s;
    }
    static const std::vector<AudioLogEntry>& played() { return AudioLog::entries(); }

    AudioClipRef hit, music;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsAtOnceAndEndsAfterTheClipsRealLength) {
    Time::setTimeScale(0);  // audio keeps real time while the game is frozen
    source->play();
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "music");
    EXPECT_EQ(played()[0].source, "speaker");
    EXPECT_FALSE(played()[0].oneShot);
    EXPECT_EQ(played()[0].frame, 0);
    // The 2 s clip spans 240 frames: after 239 it still plays at about 1.992 s, and one more frame
    // ends it and puts the time back to 0.
    step(239);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 239.0f / 120, 1e-4f);
    step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->pitch = 2;
    source->play();
    step(119);
    EXPECT_TRUE(source->isPlaying());
    step();
    EXPECT_FALSE(source->isPlaying()) << "pitch 2 plays the clip in half the time";
}

TEST_F(AudioSourceTest, RecordedVolumeIsScaleTimesSourceTimesMaster) {
    struct Case {
        const char* name;
        float volume, master;
        bool mute, oneShot;
        float scale, expected;
    };
    // The volume and the master are each held to at most 1 and a negative scale gives 0, then the
    // factors are multiplied: the one-shot row gives 0.5 × 0.8 × 0.5 = 0.2.
    const Case cases[] = {
        {"full", 1, 1, false, false, 1, 1},
        {"source volume", 0.5f, 1, false, false, 1, 0.5f},
        {"master volume", 0.5f, 0.5f, false, false, 1, 0.25f},
        {"muted", 0.8f, 1, true, false, 1, 0},
        {"volume above 1 clamps", 1.5f, 1, false, false, 1, 1},
        {"master above 1 clamps", 1, 3, false, false, 1, 1},
        {"one-shot scale", 0.8f, 0.5f, false, true, 0.5f, 0.2f},
        {"negative one-shot scale is silent", 1, 1, false, true, -2, 0},
    };
    for (const auto& c : cases) {
        // The source is shared by all rows, so the log is emptied and volume, mute and master are
        // set anew each time; otherwise the muted row would silence those after it.
        AudioLog::clear();
        source->volume = c.volume;
        source->mute = c.mute;
        AudioListener::setMasterVolume(c.master);
        if (c.oneShot) source->playOneShot(hit, c.scale);
        else source->play();
        ASSERT_EQ(played().size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(played()[0].volume, c.expected) << c.name;
        EXPECT_EQ(played()[0].oneShot, c.oneShot) << c.name;
    }
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndBeginsOnItsFrame) {
    source->clip = hit;
    source->playDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(played().empty());
    // The 0.5 s delay is 60 frames. The clip is recorded on frame 60, not when playDelayed is
    // called, and its own 60 frames count from there, so it ends on frame 120.
    step(59);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(source->time(), 0.0f);
    step();
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].frame, 60);
    EXPECT_NEAR(played()[0].time, 0.5, 1e-6);
    step(59);
    EXPECT_TRUE(source->isPlaying());
    step();
    EXPECT_FALSE(source->isPlaying());

    source->playDelayed(0.5f);
    step(30);
    source->stop();
    // Stopped 30 frames into the delay, the play would have begun 30 frames later; stepping 60
    // goes well past that point and the log still holds just the first play.
    step(60);
    EXPECT_EQ(played().size(), 1u) << "stop cancels a play still waiting";
}

TEST_F(AudioSourceTest, OneShotsOverlapTheOwnClipAndEachOther) {
    source->play();
    source->playOneShot(hit);
    step(30);
    source->playOneShot(hit, 0.5f);
    EXPECT_EQ(played().size(), 3u);
    EXPECT_EQ(source->oneShotCount(), 2u);
    // The first one-shot runs over frames 0 to 60 and the second over 30 to 90, so at frame 60 one
    // is left.
    step(30);
    EXPECT_EQ(source->oneShotCount(), 1u) << "the first one-shot ended after 0.5 s";
    EXPECT_TRUE(source->isPlaying());
    source->play();  // replaces the own clip only
    EXPECT_EQ(source->oneShotCount(), 1u);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0u);
}

TEST_F(AudioSourceTest, SourcePauseHoldsEveryVoiceAndNewOnes) {
    source->play();
    step(60);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    source->playOneShot(hit);
    // Frames go on counting during the pause while the voice stays at 0.5 s. The pause ends at
    // frame 180, so the waiting one-shot is recorded on frame 181.
    step(120);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_EQ(played().size(), 1u) << "a one-shot asked for while paused waits";
    source->unPause();
    step();
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].frame, 181);
    EXPECT_TRUE(source->isPlaying());
    // The 1.5 s left are 180 frames: one has run since unPause and 178 more make 179, so the next
    // step is the last.
    step(178);
    EXPECT_TRUE(source->isPlaying());
    step();
    EXPECT_FALSE(source->isPlaying()) << "1.5 s of clip were left at the pause";

    // play() on a paused source clears the pause.
    source->play();
    source->pause();
    source->play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySource) {
    auto* other = makeSource("other");
    other->clip = hit;
    source->play();
    other->playDelayed(0.25f);
    // Of the 30 frames of delay, 12 pass before the pause and 18 remain. After it, 1 + 16 frames
    // are still too few and the 18th starts the clip.
    step(12);
    AudioListener::setPaused(true);
    auto* late = makeSource("late");
    late->play();
    late->playOneShot(hit);
    step(240);
    EXPECT_EQ(played().size(), 1u) << "nothing begins while the output is paused";
    // Unlike a pause on the source itself, which makes isPlaying false, the listener's pause
    // leaves it true and only holds the time, here at 12 / 120 = 0.1 s.
    EXPECT_TRUE(source->isPlaying()) << "sources keep their playing flags";
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    AudioListener::setPaused(false);
    step();
    ASSERT_EQ(played().size(), 3u);
    // The late source's own clip is logged ahead of its one-shot, both on the first frame after
    // the pause.
    EXPECT_EQ(played()[1].source, "late");
    EXPECT_TRUE(played()[2].oneShot);
    step(16);
    EXPECT_EQ(played().size(), 3u);
    step();
    ASSERT_EQ(played().size(), 4u);
    EXPECT_EQ(played()[3].source, "other") << "its delay resumed where the pause held it";
}

TEST_F(AudioSourceTest, LoopPlaysOnOnceRecorded) {
    source->clip = hit;
    source->loop = true;
    source->play();
    // 270 frames are four rounds of 60 and 30 more, hence 0.25 s into the fifth. Rounds after the
    // first add no log entry.
    step(270);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    EXPECT_EQ(played().size(), 1u);
    source->playOneShot(hit);
    step(60);
    EXPECT_EQ(source->oneShotCount(), 0u) << "one-shots never loop";
    // Clearing the flag lets the current round finish: the clip is at frame 30 of 60 again, so it
    // ends within these 60 frames.
    source->loop = false;
    step(60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, RefusedOrStoppedByItsObjectsState) {
    LogCapture log;
    source->setEnabled(false);
    source->play();
    // The object is switched off before the component is enabled again, so each of the two refused
    // calls meets a different cause, and each adds one log line.
    source->owner()->setActive(false);
    source->setEnabled(true);
    source->playOneShot(hit);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(log.lines.size(), 2u);

    source->owner()->setActive(true);
    source->play();
    source->playOneShot(hit);
    // Deactivating the owner ends the own clip and the one-shot together; the two entries they
    // made stay in the log.
    source->owner()->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0u);

    source->owner()->setActive(true);
    source->clip = nullptr;
    source->play();
    source->playOneShot(nullptr);
    EXPECT_EQ(played().size(), 2u) << "missing clips play nothing";

    auto tmpl = SceneObject::createTemplate("jingle");
    auto* t = tmpl->addComponent<AudioSource>();
    t->clip = hit;
    t->playOnEnable = true;
    t->play();
    EXPECT_EQ(played().size(), 2u) << "a template never plays";
    // playOnEnable takes effect for the instance, which is live in the scene, and gives the third
    // entry.
    auto copy = SceneObject::instantiate(*tmpl);
    EXPECT_TRUE(copy->getComponent<AudioSource>()->isPlaying()) << "the copy plays on enable";
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(AudioSourceTest, ResetClearsTheLogAndTheListener) {
    AudioListener::setMasterVolume(0.3f);
    AudioListener::setPaused(true);
    source->play();
    Runtime::reset();
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(AudioListener::masterVolume(), 1.0f);
    EXPECT_FALSE(AudioListener::isPaused());
    EXPECT_EQ(AudioClips::find("hit"), hit) << "clips are content and stay registered";
}

TEST_F(AudioSourceTest, ClipRegistry) {
    LogCapture log;
    EXPECT_EQ(AudioClips::find("none"), nullptr);
    // Adding under a known name swaps the registry's entry, while the fixture's hit still refers
    // to the earlier 0.5 s clip.
    auto replaced = AudioClips::add("hit", 1.0f);
    EXPECT_EQ(AudioClips::find("hit"), replaced);
    EXPECT_FLOAT_EQ(hit->length, 0.5f) << "a reference to the old clip keeps it";
    // A negative length still yields a clip, with its length brought up to 0. The missed lookup,
    // the replacement and this call together log a single line.
    EXPECT_EQ(AudioClips::add("bad", -1)->length, 0.0f);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace engine::test

/*
 * Drives a MusicPlayer on its own AudioSource through plays, fades, pauses, volume changes and ad
 * events. Plays are counted in AudioLog, while volume and pause state are read straight from the
 * source. Time passes only through step(), so a test asks for a fade or delay, steps part of the
 * way, checks the value in between, then steps past the end.
 */
#include "Framework/Utility/MusicPlayer.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::AudioSource;
using engine::SceneObject;

class MusicPlayerTest : public test::AudioTest {
protected:
    // A player of "song" on "player" with its own source, configured before it is enabled.
    MusicPlayer* makePlayer(bool playManually = false, bool playOnce = false, SoundBuilder music = {}) {
        object = SceneObject::create("player");
        object->setActive(false);
        source = object->addComponent<AudioSource>();
        source->playOnEnable = true;
        auto* p = object->addComponent<MusicPlayer>();
        p->reset();
        // A builder without a clip selects the default: "song" at half volume, no delay, looping.
        // Source volume is this builder volume times the music volume, hence the 0.5 expected at
        // full music volume.
        p->soundBuilder = music.clip ? music : builder(song, 0.5f, 0, true);
        p->playManually = playManually;
        p->playOnce = playOnce;
        object->setActive(true);
        return p;
    }
    static void ad(AdActionEvent::AdAction action) { AdActionEvent::trigger(action, AdFormat::Rewarded); }

    engine::Handle<SceneObject> object;
    AudioSource* source = nullptr;
};

TEST_F(MusicPlayerTest, AutomaticPlayComesInALaterFrameAsAuthored) {
    const struct {
        bool playManually;
        bool playOnce;
        int playsOnFirstEnable;
        int playsOnSecondEnable;
    } cases[] = {{false, false, 1, 1}, {false, true, 1, 0}, {true, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playManually << c.playOnce);
        AudioLog::clear();
        makePlayer(c.playManually, c.playOnce);
        EXPECT_EQ(AudioLog::countOf("song"), 0u);  // neither on enable nor through play-on-enable
        step(2);
        EXPECT_EQ(AudioLog::countOf("song"), static_cast<std::size_t>(c.playsOnFirstEnable));
        object->setActive(false);
        object->setActive(true);
        step(2);
        // The log is cleared once per case, so this count covers both enables: 1 + 1 for a plain
        // player, 1 + 0 with playOnce, and 0 for a manual one.
        EXPECT_EQ(AudioLog::countOf("song"), static_cast<std::size_t>(c.playsOnFirstEnable + c.playsOnSecondEnable));
        SceneObject::destroy(object.get());
        step();
    }
}

TEST_F(MusicPlayerTest, PlaysAtTheMusicVolumeAfterTheBuilderDelayInRealTime) {
    SettingsStore::music = 0.5f;
    GameSession::setTimeScale(2);  // not applied to the music's own delay
    MusicPlayer* p = makePlayer(true, false, builder(b, 0.8f, 0.5f, true));
    p->playClip();
    // Builder volume 0.8 times music volume 0.5.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(source->loop);
    // One frame short of the real half second. Were the delay scaled by the time scale of 2, it
    // would have run out after a quarter second and the clip would already be logged.
    step(frames(0.5) - 1);
    EXPECT_EQ(AudioLog::countOf("b"), 0u);
    step(2);
    EXPECT_EQ(AudioLog::countOf("b"), 1u);
    EXPECT_FLOAT_EQ(p->getLength(), 2);
    p->setLoop(false);
    EXPECT_FALSE(source->loop);
}

TEST_F(MusicPlayerTest, PlayWithFadeDuringAFadeOutCancelsItsPause) {
    MusicPlayer* p = makePlayer(true);
    p->playClip();
    step(frames(1.0));
    p->pause(0.5f);
    step(frames(0.2));
    // After 0.2 s of a 0.5 s fade, 60% of the 0.5 is left: 0.3.
    EXPECT_NEAR(source->volume, 0.3f, 0.01f);  // 0.5 on its way down
    p->playClip(0.5f);
    // The fade in starts again from silence, not from the 0.3 the fade out had reached.
    EXPECT_FLOAT_EQ(source->volume, 0);
    step(frames(0.25));
    EXPECT_NEAR(source->volume, 0.25f, 0.01f);
    // Goes beyond the moment the first fade would have ended, 0.3 s after the new play, so a pause
    // still pending from it would show up below.
    step(frames(0.5));
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(MusicPlayerTest, PauseAtOnceOrAfterItsFade) {
    MusicPlayer* p = makePlayer(true);
    p->playClip();
    p->pause(0);
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->volume, 0.5f);

    p->playClip();
    p->pause(0.5f);
    // The source must keep playing through the whole fade; the pause lands in the frame that
    // completes it.
    step(frames(0.5) - 1);
    EXPECT_FALSE(source->isPaused());
    step();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->volume, 0);
    step(10);
    EXPECT_FLOAT_EQ(source->volume, 0);
}

TEST_F(MusicPlayerTest, FollowsTheMusicVolumeWhilePausedAndEnabled) {
    MusicPlayer* p = makePlayer(true);
    p->playClip();
    p->pause(0);
    setMusicVolume(0.2f);
    // 0.5 times 0.2: the new volume reaches a paused source without resuming it.
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
    EXPECT_TRUE(source->isPaused());
    p->setEnabled(false);
    setMusicVolume(1);
    // A disabled player no longer follows the setting; otherwise this would read 0.5.
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
}

TEST_F(MusicPlayerTest, PausesDuringAnAdAndResumesOnlyWhatPlayed) {
    MusicPlayer* p = makePlayer(true);
    p->playClip();
    ad(AdActionEvent::AdAction::Show);
    ad(AdActionEvent::AdAction::Show);  // a repeated Show keeps what the first one found
    EXPECT_TRUE(source->isPaused());
    ad(AdActionEvent::AdAction::Hide);
    EXPECT_TRUE(source->isPlaying());

    // Paused before the ad is shown, so Hide has nothing to resume.
    p->pause(0);
    ad(AdActionEvent::AdAction::Show);
    ad(AdActionEvent::AdAction::Hide);
    EXPECT_TRUE(source->isPaused());
}

TEST_F(MusicPlayerTest, WithoutClipOrSourceNothingPlays) {
    MusicPlayer* p = makePlayer(true);
    p->soundBuilder.clip = nullptr;
    p->playClip(0.5f);
    // The second half swaps the lack: now there is a clip but no source, and play, pause and the
    // ad event must all cope with that.
    p->audioSource = nullptr;
    p->soundBuilder.clip = song;
    p->playClip(0.5f);
    p->pause(0.5f);
    ad(AdActionEvent::AdAction::Show);
    step(frames(1.0));
    EXPECT_TRUE(AudioLog::entries().empty());
    EXPECT_FLOAT_EQ(p->getLength(), 60);
}

}  // namespace
}  // namespace Quorin

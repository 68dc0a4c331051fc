/*
 * Tests how SoundManager plays one-shot, delayed, once-per-frame and stoppable effects, runs music
 * with its fades, and reacts to ads. The tests call the manager that the fixture keeps in manager,
 * advance frames with step, and read the outcome from AudioLog or from the sources themselves.
 * Effect volumes come out as the requested volume times SettingsStore::soundFx, music volumes as
 * the track's scale times SettingsStore::music. Ad events are triggered through adShow and adHide,
 * and the manager reacts to them only while it is enabled.
 */
#include "Framework/Utility/SoundManager.h"

#include <gtest/gtest.h>

#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioListener;
using engine::AudioLog;
using engine::AudioSource;
using engine::Handle;
using engine::SceneObject;

class SoundManagerTest : public test::AudioTest {
protected:
    // Dereferences the manager's current music source, so it needs a live manager that has one
    // assigned.
    AudioSource& music() { return *manager->musicSource; }
    static void adShow() { AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial); }
    static void adHide() { AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial); }
};

TEST_F(SoundManagerTest, FirstManagerStaysAcrossScenesAndALaterCopyRemovesItself) {
    EXPECT_EQ(SoundManager::instance(), manager);
    EXPECT_TRUE(managerObject->isPersistent());
    Handle<SceneObject> copyObject;
    // The handle turns false once its object is gone, which is how the removal can still be
    // checked after the step.
    makeManager("SoundManagerCopy", copyObject);
    step();
    EXPECT_FALSE(copyObject);
    // The next scene builds nothing, so a manager found after the load can only be the one carried
    // over.
    engine::SceneManager::registerScene("SoundManagerTest.Next", [] {});
    engine::SceneManager::load("SoundManagerTest.Next");
    step();
    EXPECT_EQ(SoundManager::instance(), manager);
}

TEST_F(SoundManagerTest, OneShotsGoRoundTheSourcesAtTheEffectVolume) {
    SettingsStore::soundFx = 0.5f;
    for (int i = 0; i < 5; ++i) manager->playClip(a, 0.8f);
    // Five plays over three sources leave the turn at 5 % 3 = 2. Source fx0 was used by the first
    // and the fourth play, hence its count of 2 below.
    EXPECT_EQ(playedSources(), (std::vector<std::string>{"fx0", "fx1", "fx2", "fx0", "fx1"}));
    EXPECT_EQ(manager->soundSourceIndex(), 2);
    for (const auto& e : AudioLog::entries()) EXPECT_FLOAT_EQ(e.volume, 0.4f);
    // Overlapping: a new one-shot does not cut the earlier ones off.
    EXPECT_EQ(manager->soundSources[0]->oneShotCount(), 2u);
    // Nothing without a clip, and the turn does not move.
    manager->playClip(nullptr, 1);
    manager->playClip(builder(nullptr));
    EXPECT_EQ(AudioLog::entries().size(), 5u);
    EXPECT_EQ(manager->soundSourceIndex(), 2);
}

TEST_F(SoundManagerTest, BuilderDelayIsDividedByTheGameSpeed) {
    // The wait is delay / gameSpeed: 0.6 s at speed 2 takes 0.3 s, and 0.5 s at speed 0.5 takes 1
    // s.
    const struct {
        float delay;
        float gameSpeed;
        double playsAfter;  // seconds
    } cases[] = {{0.6f, 2, 0.3}, {0.6f, 1, 0.6}, {0.5f, 0.5f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameSpeed);
        // Each case needs a new manager after the reset, and both manager and managerObject must
        // be replaced before they are used again. The zero count below also needs a log without
        // entries from the case before.
        engine::Runtime::reset();
        manager = makeManager("SoundManager", managerObject);
        GameSession::setTimeScale(c.gameSpeed);
        manager->playClip(builder(a, 0.5f, c.delay));
        // Stops one frame before the expected start. The two steps that follow end one frame after
        // it, which leaves room for rounding.
        step(frames(c.playsAfter) - 1);
        EXPECT_EQ(AudioLog::countOf("a"), 0u);
        step(2);
        ASSERT_EQ(AudioLog::countOf("a"), 1u);
        EXPECT_FLOAT_EQ(AudioLog::entries()[0].volume, 0.5f);
    }
    // Without a delay it plays within the call.
    manager->playClip(builder(b));
    EXPECT_EQ(AudioLog::countOf("b"), 1u);
}

TEST_F(SoundManagerTest, DelayedEffectWaitsWhileGameTimeStandsStill) {
    manager->playClip(builder(a, 1, 0.1f));
    // Set after the call, so it is the wait already running that must stand still. A full second
    // of frames passes without using up the 0.1 s.
    engine::Time::setTimeScale(0);
    step(frames(1.0));
    EXPECT_EQ(AudioLog::countOf("a"), 0u);
    engine::Time::setTimeScale(1);
    step(frames(0.1) + 1);
    EXPECT_EQ(AudioLog::countOf("a"), 1u);
}

// Calls a sound three times in each frame from a per-frame handler.
class TripleCaller : public engine::Component {
public:
    engine::AudioClipRef clip;
    SoundBuilder asBuilder;

protected:
    void onFrame() override {
        for (int i = 0; i < 3; ++i) {
            // Both overloads are exercised, each with its own clip in the test, so that their
            // plays can be counted apart.
            SoundManager::instance()->playOnceInFrame(clip);
            SoundManager::instance()->playOnceInFrame(asBuilder);
        }
    }
};

TEST_F(SoundManagerTest, OncePerFramePlaysEachClipOnceAFrame) {
    auto o = SceneObject::create("caller");
    auto* caller = o->addComponent<TripleCaller>();
    caller->clip = a;
    caller->asBuilder = builder(b);
    // Two frames of three calls each give two entries for each clip, not six.
    step(2);
    EXPECT_EQ(AudioLog::countOf("a"), 2u);
    EXPECT_EQ(AudioLog::countOf("b"), 2u);

    // Between frames too: the list empties at the end of the next frame.
    o->setActive(false);
    // The count stood at 2: the first call here makes it 3 and the second is ignored. After the
    // step has emptied the list, the same clip plays again and makes it 4.
    manager->playOnceInFrame(a);
    manager->playOnceInFrame(a);
    EXPECT_EQ(AudioLog::countOf("a"), 3u);
    step();
    manager->playOnceInFrame(a);
    EXPECT_EQ(AudioLog::countOf("a"), 4u);
}

TEST_F(SoundManagerTest, StoppableSourceStartsAfterItsDelayAndIsReplaced) {
    SettingsStore::soundFx = 0.5f;
    GameSession::setTimeScale(2);
    // The volume is 0.6 * 0.5 = 0.3 and the wait 0.5 s / 2 = 0.25 s. The source is returned at
    // once with its volume and loop flag set, before it is heard.
    Handle<AudioSource> first = manager->playClipStoppable(builder(a, 0.6f, 0.5f, true));
    ASSERT_TRUE(first == manager->stoppableSource);
    EXPECT_FLOAT_EQ(first->volume, 0.3f);
    EXPECT_TRUE(first->loop);
    step(frames(0.25) - 1);
    EXPECT_EQ(AudioLog::countOf("a"), 0u);
    step(2);
    EXPECT_EQ(AudioLog::countOf("a"), 1u);

    // There is one stoppable source, so a new sound takes over its clip and loop flag. A handle
    // kept from the earlier call now controls the new sound.
    Handle<AudioSource> second = manager->playClipStoppable(builder(b));
    EXPECT_TRUE(second == first);
    EXPECT_EQ(second->clip, b);
    EXPECT_FALSE(second->loop);
    EXPECT_TRUE(manager->playClipStoppable(builder(nullptr)) == nullptr);
}

TEST_F(SoundManagerTest, MusicFollowsTheMusicVolumeAlsoWhilePaused) {
    SettingsStore::music = 0.5f;
    manager->playMusic(song, 0.8f, true);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop);
    EXPECT_FLOAT_EQ(music().volume, 0.4f);
    manager->pauseMusic();
    // The manager keeps the track's scale of 0.8 and multiplies it again by the new setting: 0.8 *
    // 0.5 = 0.4 before, 0.8 * 1 = 0.8 now. The paused source takes the new volume without
    // resuming.
    setMusicVolume(1);
    EXPECT_FLOAT_EQ(music().volume, 0.8f);
    EXPECT_FALSE(music().isPlaying());
    manager->stopMusic();
    EXPECT_FALSE(music().isPaused());
}

TEST_F(SoundManagerTest, DelayedMusicStartsLaterFromItsBeginning) {
    manager->playMusic(song, 1, false);
    step(frames(1.0));
    manager->playMusic(builder(b, 0.5f, 0.5f, true));
    // Until the delay is over the source keeps the old song; the clip is swapped only when the new
    // music starts.
    EXPECT_EQ(music().clip, song);
    step(frames(0.5) + 1);
    EXPECT_EQ(music().clip, b);
    EXPECT_TRUE(music().loop);
    EXPECT_FLOAT_EQ(manager->musicVolumeScale(), 0.5f);
    // The old song had been on for about 1.5 s by then, so a time this small shows that the new
    // clip did not inherit its position.
    EXPECT_LT(music().time(), 0.05f);
}

TEST_F(SoundManagerTest, FadeInRisesLinearlyAndEndsAtItsStartingTarget) {
    SettingsStore::music = 0.8f;
    manager->playMusic(song, 0.5f, true);
    int completed = 0;
    // The target is fixed here at 0.5 * 0.8 = 0.4, so half of the one-second fade gives 0.2.
    manager->fadeInMusic(1, [&completed] { ++completed; });
    EXPECT_FLOAT_EQ(music().volume, 0);
    step(frames(0.5));
    EXPECT_NEAR(music().volume, 0.2f, 0.005f);
    // A volume change during the fade is overwritten by the fade.
    setMusicVolume(1);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
    step();
    EXPECT_NEAR(music().volume, 0.2f, 0.01f);
    // Together with the steps above this makes one frame less than the full second, so the
    // callback must still be waiting. The next step ends the fade at 0.4, although the music
    // volume now in force would give 0.5.
    step(frames(0.5) - 2);
    EXPECT_EQ(completed, 0);
    step();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(music().volume, 0.4f);
    // Further frames show that a finished fade does not report its end again.
    step(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(SoundManagerTest, PlayMusicDuringAFadeEndsItAtFullVolume) {
    manager->playMusic(song, 1, true);
    bool completed = false;
    manager->fadeInMusic(1, [&completed] { completed = true; });
    step(frames(0.3));
    // Starting other music drops the running fade along with its callback. The second of frames
    // below goes past the point where that fade would have ended, so a leftover would show as a
    // changed volume or a set flag.
    manager->playMusic(b, 0.6f, true);
    EXPECT_FLOAT_EQ(music().volume, 0.6f);
    step(frames(1.0));
    EXPECT_FLOAT_EQ(music().volume, 0.6f);
    EXPECT_FALSE(completed);
}

TEST_F(SoundManagerTest, FadeOutLeavesTheMusicPlayingSilent) {
    manager->playMusic(song, 1, true);
    step(frames(0.2));
    manager->fadeOutMusic(0.5f);
    // Half of a 0.5 s fade out from volume 1 leaves 0.5.
    step(frames(0.25));
    EXPECT_NEAR(music().volume, 0.5f, 0.01f);
    // A fade in from here starts at 0 and replaces the fade out.
    manager->fadeInMusic(0.5f);
    step(frames(0.5));
    EXPECT_FLOAT_EQ(music().volume, 1);
    manager->fadeOutMusic(0.5f);
    step(frames(0.5));
    EXPECT_FLOAT_EQ(music().volume, 0);
    // The fade out only lowers the volume; stopping or pausing the music stays with the caller.
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundManagerTest, AdPausesAndSilencesAllAudioUntilItEnds) {
    manager->playMusic(song, 1, true);
    manager->playClipStoppable(builder(a, 1, 0, true));
    adShow();
    EXPECT_TRUE(manager->isMusicPlayingOnPause());
    EXPECT_TRUE(music().isPaused());
    for (const auto& s : manager->soundSources) EXPECT_TRUE(s->isPaused());
    // The stoppable source is not paused by an ad. It is silenced through the master volume alone,
    // which brings its effective volume to 0.
    EXPECT_FALSE(manager->stoppableSource->isPaused());
    EXPECT_EQ(AudioListener::masterVolume(), 0);
    EXPECT_EQ(manager->stoppableSource->effectiveVolume(), 0);
    // A position that stands still for a second of frames tells a real pause from music that is
    // merely muted.
    const float musicTime = music().time();
    step(frames(1.0));
    EXPECT_FLOAT_EQ(music().time(), musicTime);

    adHide();
    EXPECT_TRUE(music().isPlaying());
    for (const auto& s : manager->soundSources) EXPECT_FALSE(s->isPaused());
    EXPECT_EQ(AudioListener::masterVolume(), 1);
}

TEST_F(SoundManagerTest, AdWithoutMusicLeavesItSilentAfterwards) {
    adShow();
    adHide();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(AudioListener::masterVolume(), 1);
    for (const auto& s : manager->soundSources) EXPECT_FALSE(s->isPaused());

    // A Hide without a Show: music resumes only if the last Show found it playing.
    manager->playMusic(song, 1, true);
    manager->pauseMusic();
    // The value 0.3 shows that a Hide sets the master volume to 1 whatever it was before. The
    // music stays paused because the last Show, at the top of the test, found none playing.
    AudioListener::setMasterVolume(0.3f);
    adHide();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(AudioListener::masterVolume(), 1);
}

TEST_F(SoundManagerTest, SecondShowBeforeHideKeepsTheMusicToResume) {
    manager->playMusic(song, 1, true);
    adShow();
    // By now the music is already paused. If this Show recorded that state over the first one, the
    // Hide would leave the music silent.
    adShow();
    adHide();
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundManagerTest, StopsListeningWhileDisabled) {
    manager->playMusic(song, 1, true);
    // While the manager is disabled a Show changes neither the music nor the master volume. After
    // enabling, the same event pauses the music again.
    manager->setEnabled(false);
    adShow();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(AudioListener::masterVolume(), 1);
    manager->setEnabled(true);
    adShow();
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundManagerTest, MissingSourcesPlayNothingAndFailNothing) {
    engine::Runtime::reset();  // no manager but this one
    Handle<SceneObject> bare = SceneObject::create("bare");
    // None of the manager's sources is assigned, so each call below meets missing ones. The second
    // of frames at the end also covers whatever a call leaves for later frames.
    auto* m = bare->addComponent<SoundManager>();
    m->playClip(a, 1);
    m->playMusic(song, 1, true);
    m->stopMusic();
    m->pauseMusic();
    m->fadeInMusic(1);
    m->fadeOutMusic(1);
    EXPECT_TRUE(m->playClipStoppable(builder(a)) == nullptr);
    adShow();
    adHide();
    step(frames(1.0));
    EXPECT_TRUE(AudioLog::entries().empty());
}

}  // namespace
}  // namespace Quorin

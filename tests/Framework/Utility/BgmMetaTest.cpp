/*
 * Runs a playlist component against the audio fixture's manager and reads its behaviour back from
 * the audio log and the music source. Each test builds the list on an inactive object, activates
 * it and steps frames, since the playlist's routine starts its first track one frame after the
 * enable. The tests cover track order and timing, the fade-in, shuffling, pausing on disable and
 * the cases where nothing may play.
 */
#include "Framework/Utility/BgmMeta.h"

#include <gtest/gtest.h>

#include "Engine/Random.h"
#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::SceneObject;

class BgmMetaTest : public test::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        t0 = engine::AudioClips::add("t0", 10);
        t1 = engine::AudioClips::add("t1", 20);
        t2 = engine::AudioClips::add("t2", 30);
    }
    void TearDown() override {
        engine::Random::clearScript();
        AudioTest::TearDown();
    }
    BgmMeta* makePlaylist(int index, bool shuffle = false) {
        object = SceneObject::create("bgm");
        // The object stays inactive until the list, index and shuffle flag are set, so the routine
        // started by the enable sees the final values.
        object->setActive(false);
        auto* p = object->addComponent<BgmMeta>();
        p->listBgm = {builder(t0, 1, 0, true), builder(t1, 1, 0, true), builder(t2, 1, 0, true)};
        p->index = index;
        p->playShuffle = shuffle;
        object->setActive(true);
        return p;
    }
    // Music starts recorded on the manager's music source, in order.
    static std::vector<std::string> tracks() {
        std::vector<std::string> out;
        for (const auto& e : AudioLog::entries())
            if (e.source == "music") out.push_back(e.clip);
        return out;
    }

    engine::AudioClipRef t0, t1, t2;
    engine::Handle<SceneObject> object;
};

// The index moves on as soon as a track starts, so it reads 2 while t1 plays. t1 lasts 20 s plus
// one second, so t2 starts at frame 21 s and not one frame earlier. After t2 the order wraps to
// t0.
TEST_F(BgmMetaTest, ListOrderFromTheIndexEachAfterItsLengthAndASecond) {
    BgmMeta* p = makePlaylist(1);
    EXPECT_TRUE(tracks().empty());
    step();  // the routine waits one frame
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t1"}));
    EXPECT_FALSE(p->listBgm[1].loop);
    EXPECT_EQ(p->index, 2);
    step(frames(21.0) - 1);
    EXPECT_EQ(tracks().size(), 1u);
    step();
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t1", "t2"}));
    step(frames(31.0) + frames(11.0) + 1);
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t1", "t2", "t0", "t1"}));
}

TEST_F(BgmMetaTest, EachTrackFadesInOverASecond) {
    makePlaylist(0);
    step();
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0);
    step(frames(0.5));
    EXPECT_NEAR(manager->musicSource->volume, 0.5f, 0.01f);
    step(frames(0.5));
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 1);
}

// The scripted draws 2, 2, 0 show that a track may follow itself, and that shuffling leaves the
// stored index at 1.
TEST_F(BgmMetaTest, ShuffleDrawsEveryTrackFromTheWholeList) {
    engine::Random::scriptInts({2, 2, 0});
    BgmMeta* p = makePlaylist(1, true);
    step();
    step(frames(31.0));
    step(frames(31.0));
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t2", "t2", "t0"}));
    EXPECT_EQ(p->index, 1);
}

TEST_F(BgmMetaTest, DisablePausesAndAReEnableBeginsANewTrack) {
    BgmMeta* p = makePlaylist(0);
    step(frames(5.0));
    p->setEnabled(false);
    EXPECT_TRUE(manager->musicSource->isPaused());
    step(frames(30.0));  // a disabled playlist starts nothing
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t0"}));
    // The index already moved to 1 when t0 started, so the re-enable plays t1 rather than resuming
    // t0.
    p->setEnabled(true);
    step();
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t0", "t1"}));
    step(frames(21.0));
    EXPECT_EQ(tracks(), (std::vector<std::string>{"t0", "t1", "t2"}));

    SceneObject::destroy(object.get());
    step();
    EXPECT_FALSE(manager->musicSource->isPlaying());
    EXPECT_FALSE(manager->musicSource->isPaused());
}

TEST_F(BgmMetaTest, EmptyListOrNoManagerPlaysNothing) {
    BgmMeta* p = makePlaylist(0);
    p->listBgm.clear();  // before the routine's first frame
    step(frames(2.0));   // and the frame loop goes on
    EXPECT_TRUE(AudioLog::entries().empty());
    EXPECT_FALSE(manager->musicSource->isPlaying());

    SceneObject::destroy(object.get());
    SceneObject::destroy(managerObject.get());
    step();
    makePlaylist(0);
    step(frames(40.0));
    EXPECT_TRUE(AudioLog::entries().empty());
}

}  // namespace
}  // namespace Quorin

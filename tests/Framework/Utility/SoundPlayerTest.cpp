/*
 * Tests SoundPlayer, which plays its sound through the SoundManager after an enable, or only on
 * request when playManually is set. makePlayer builds an enabled player and reenable triggers the
 * automatic play again. With playOnce set, isPlayed carries an earlier play over to later enables
 * and blocks them.
 */
#include "Framework/Utility/SoundPlayer.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::SceneObject;

class SoundPlayerTest : public test::AudioTest {
protected:
    // The fields are set while the object is inactive, because the enable at the end already acts
    // on them.
    SoundPlayer* makePlayer(bool playManually, bool playOnce) {
        object = SceneObject::create("player");
        object->setActive(false);
        auto* p = object->addComponent<SoundPlayer>();
        p->soundBuilder = builder(a, 0.5f);
        p->playManually = playManually;
        p->playOnce = playOnce;
        object->setActive(true);
        return p;
    }
    void reenable() {
        object->setActive(false);
        object->setActive(true);
        // The automatic play comes in a later frame than the enable, so a count taken without
        // these steps would miss it.
        step(2);
    }
    engine::Handle<SceneObject> object;
};

TEST_F(SoundPlayerTest, AutomaticPlayGoesThroughTheManagerInALaterFrame) {
    SettingsStore::soundFx = 0.5f;
    makePlayer(false, false);
    EXPECT_EQ(AudioLog::countOf("a"), 0u);
    step(2);
    ASSERT_EQ(AudioLog::countOf("a"), 1u);
    EXPECT_EQ(AudioLog::entries()[0].source, "fx0");
    EXPECT_FLOAT_EQ(AudioLog::entries()[0].volume, 0.25f);
    reenable();
    EXPECT_EQ(AudioLog::countOf("a"), 2u);
}

TEST_F(SoundPlayerTest, PlayOnceCountsManualPlaysToo) {
    SoundPlayer* p = makePlayer(true, true);
    step(2);
    EXPECT_EQ(AudioLog::countOf("a"), 0u);
    p->playClip(1);
    EXPECT_TRUE(p->isPlayed);
    // The enable would now play by itself, but the manual play has already set isPlayed, so the
    // count stays at 1.
    p->playManually = false;
    reenable();
    EXPECT_EQ(AudioLog::countOf("a"), 1u);
}

TEST_F(SoundPlayerTest, WithoutAManagerNothingPlaysAndNothingCounts) {
    engine::Runtime::reset();
    SoundPlayer* p = makePlayer(false, true);
    step(2);
    // With playOnce set, an attempt that found no manager must not use up the single play.
    EXPECT_FALSE(p->isPlayed);
    p->pause(1);
    EXPECT_TRUE(AudioLog::entries().empty());
}

}  // namespace
}  // namespace Quorin

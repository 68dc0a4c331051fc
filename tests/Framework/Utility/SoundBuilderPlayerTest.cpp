/*
 * Checks that SoundBuilderPlayer sets up an AudioSource from its sound builder at each enable and
 * starts it after the builder's delay. The test counts log entries on both sides of that delay,
 * then changes the effect volume and enables again.
 */
#include "Framework/Utility/SoundBuilderPlayer.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::AudioSource;
using engine::SceneObject;

class SoundBuilderPlayerTest : public test::AudioTest {};

TEST_F(SoundBuilderPlayerTest, PlaysOnEveryEnableAtTheEffectVolumeOfThatMoment) {
    SettingsStore::soundFx = 0.5f;
    auto o = SceneObject::create("player");
    o->setActive(false);
    auto* source = o->addComponent<AudioSource>();
    source->playOnEnable = true;
    auto* p = o->addComponent<SoundBuilderPlayer>();
    p->reset();
    p->soundBuilder = builder(a, 0.6f, 0.25f, true);
    GameSession::setTimeScale(3);  // the source's own delay is real time, not game speed
    o->setActive(true);
    // The builder's 0.6 times the effect volume 0.5.
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->playOnEnable);
    // Silent one frame before the delay ends. At game speed 3 a scaled delay would be over after
    // about 0.083 s and break this zero count.
    step(frames(0.25) - 1);
    EXPECT_EQ(AudioLog::countOf("a"), 0u);
    step(2);
    EXPECT_EQ(AudioLog::countOf("a"), 1u);

    setSoundFxVolume(1);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);  // not followed
    o->setActive(false);
    o->setActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    step(frames(0.25) + 1);
    EXPECT_EQ(AudioLog::countOf("a"), 2u);
}

}  // namespace
}  // namespace Quorin

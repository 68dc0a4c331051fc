/*
 * Tests that SoundVolumeDispatcher keeps an AudioSource at the effect volume while it is enabled
 * and ignores the music volume. The test sends changes through the fixture's setters and reads the
 * source after each step.
 */
#include "Framework/Utility/SoundVolumeDispatcher.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioSource;
using engine::SceneObject;

class SoundVolumeDispatcherTest : public test::AudioTest {};

TEST_F(SoundVolumeDispatcherTest, KeepsTheSourceAtTheEffectVolumeWhileEnabled) {
    SettingsStore::soundFx = 0.4f;
    auto o = SceneObject::create("ambient");
    o->setActive(false);
    auto* source = o->addComponent<AudioSource>();
    auto* d = o->addComponent<SoundVolumeDispatcher>();
    d->reset();
    o->setActive(true);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    setSoundFxVolume(0.9f);
    EXPECT_FLOAT_EQ(source->volume, 0.9f);
    setMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(source->volume, 0.9f);

    d->setEnabled(false);
    setSoundFxVolume(0.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.9f);
    // Enabling reads the current setting, which catches up on the change to 0.2 missed while
    // disabled.
    d->setEnabled(true);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
}

}  // namespace
}  // namespace Quorin

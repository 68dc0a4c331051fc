/*
 * Checks that a delayed player starts the audio source on its own object once the delay has
 * passed, and does so again on each activation. The object is set up while inactive, so the delay
 * is in place before the first enable.
 */
#include "Framework/Utility/DelayAudioPlayer.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::AudioSource;
using engine::SceneObject;

class DelayAudioPlayerTest : public test::AudioTest {};

TEST_F(DelayAudioPlayerTest, StartsTheOwnSourceAfterTheDelayOnEveryEnable) {
    auto o = SceneObject::create("delayed");
    o->setActive(false);
    auto* source = o->addComponent<AudioSource>();
    source->clip = a;
    source->volume = 0.7f;
    source->playOnEnable = true;
    auto* p = o->addComponent<DelayAudioPlayer>();
    // Resetting the player switches off the source's own start on enable, which would otherwise
    // sound before the delay.
    p->reset();
    p->delay = 0.5f;
    EXPECT_FALSE(source->playOnEnable);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        o->setActive(true);
        // One frame short of the delay: only earlier rounds may have played.
        step(frames(0.5) - 1);
        EXPECT_EQ(AudioLog::countOf("a"), static_cast<std::size_t>(round - 1));
        step(2);
        EXPECT_EQ(AudioLog::countOf("a"), static_cast<std::size_t>(round));
        EXPECT_FLOAT_EQ(AudioLog::entries().back().volume, 0.7f);
        o->setActive(false);
    }
}

}  // namespace
}  // namespace Quorin

/*
 * Checks that SkeletalAnimationPlayer plays its chosen animation on track 0 of a SkeletonAnimation
 * when its object is enabled, with the chosen speed and loop flag. The test fills in the
 * components while the object is inactive, then drives them by toggling its active state.
 */
#include "Framework/Utility/SkeletalAnimationPlayer.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::SkeletonAnimation;

class SkeletalAnimationPlayerTest : public engine::test::EngineTest {};

TEST_F(SkeletalAnimationPlayerTest, PlaysOnTrackZeroAtItsSpeedOnEachEnable) {
    SceneObject* o = SceneObject::create("chest").get();
    o->setActive(false);
    auto* skeleton = o->addComponent<SkeletonAnimation>();
    skeleton->defineAnimation("open", 1.0f);
    auto* player = o->addComponent<SkeletalAnimationPlayer>();
    player->skeleton = skeleton;
    player->skeletalAnimation = {"open", 0.5f};
    player->loop = true;
    o->setActive(true);
    auto play = skeleton->current(0);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->name(), "open");
    EXPECT_TRUE(play->loop);
    EXPECT_EQ(play->timeScale, 0.5f);

    // Moves the first play's track time on from 0, so that the 0 read after the toggle shows a new
    // start and not a resumed one.
    step(60);
    o->setActive(false);
    o->setActive(true);
    EXPECT_NE(skeleton->current(0), play);  // started again
    EXPECT_EQ(skeleton->current(0)->trackTime(), 0);

    player->skeletalAnimation.animationName = "missing";  // refused by the skeleton: nothing to scale
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
}

}  // namespace
}  // namespace Quorin

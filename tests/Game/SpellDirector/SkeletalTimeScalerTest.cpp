/*
 * Checks that the scaler sets a skeleton's speed to baseTimeScale times the game speed, once per
 * enable and a frame late, and otherwise leaves it alone.
 */
#include "Game/SpellDirector/SkeletalTimeScaler.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

class SkeletalTimeScalerTest : public engine::test::EngineTest {
protected:
    void TearDown() override {
        // The game speed is global state, so it would leak into later tests.
        GameSession::setTimeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(SkeletalTimeScalerTest, TakesTheGameSpeedAFrameAfterEachEnable) {
    engine::SceneObject* o = engine::SceneObject::create("Dragon").get();
    auto* skeleton = o->addComponent<engine::SkeletonAnimation>();
    // Inactive while the scaler is added, so its fields are filled in before the first enable.
    o->setActive(false);
    auto* scaler = o->addComponent<SkeletalTimeScaler>();
    scaler->skeleton = skeleton;
    scaler->baseTimeScale = 0.25f;
    GameSession::setTimeScale(2);
    o->setActive(true);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1);  // not yet: a frame later
    step(2);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);  // 0.25 × 2
    GameSession::setTimeScale(3);
    step(2);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);  // a later speed waits for the next enable
    o->setActive(false);
    o->setActive(true);
    step(2);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 0.75f);
}

}  // namespace
}  // namespace Quorin

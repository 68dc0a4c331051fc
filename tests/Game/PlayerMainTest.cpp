/*
 * Checks that PlayerMain::instance() follows the component's life: null at first, set as soon as
 * it is added, and null again after the step that follows destroy.
 */
#include "Game/PlayerMain.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using PlayerMainTest = engine::test::EngineTest;

TEST_F(PlayerMainTest, PublishedWhenCreatedAndNoneOnceGone) {
    EXPECT_EQ(PlayerMain::instance(), nullptr);
    engine::Handle<engine::SceneObject> o = engine::SceneObject::create("player");
    PlayerMain* player = o->addComponent<PlayerMain>();
    EXPECT_EQ(PlayerMain::instance(), player);
    engine::SceneObject::destroy(o.get());
    step();
    EXPECT_EQ(PlayerMain::instance(), nullptr);
}

}  // namespace
}  // namespace Quorin

#include "Framework/Utility/MagicRotation.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::SceneObject;
using engine::Vector3;

class MagicRotationTest : public engine::test::EngineTest {};

TEST_F(MagicRotationTest, TurnsAtItsRateInItsSpace) {
    SceneObject* parent = SceneObject::create("parent").get();
    parent->setLocalRotation(engine::Quaternion::angleAxis(90, {1, 0, 0}));  // its z points along world -y
    SceneObject* local = SceneObject::create("local", parent).get();
    SceneObject* world = SceneObject::create("world", parent).get();
    auto* l = local->addComponent<MagicRotation>();
    l->rotateVector = {0, 0, 90};
    auto* w = world->addComponent<MagicRotation>();
    w->rotateVector = {0, 0, 90};
    w->rotateSpace = SpaceEnum::World;

    step(120);  // one second: the first frame turns too
    EXPECT_NEAR(local->localAngle(), 90, 0.5);  // a quarter turn about its own z
    // About world z instead: its x axis turns toward world y.
    EXPECT_TRUE(engine::approximately(world->rotation() * Vector3{1, 0, 0}, {0, 1, 0}, 0.01f));
    EXPECT_TRUE(engine::approximately(local->rotation() * Vector3{1, 0, 0}, {0, 0, 1}, 0.01f));
}

}  // namespace
}  // namespace Quorin

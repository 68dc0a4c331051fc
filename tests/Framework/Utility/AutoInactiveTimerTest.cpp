#include "Framework/Utility/AutoInactiveTimer.h"

#include <gtest/gtest.h>

#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

class AutoInactiveTimerTest : public engine::test::EngineTest {};

TEST_F(AutoInactiveTimerTest, HidesTimeAfterTheLastActivation) {
    Handle<SceneObject> obj = SceneObject::create("marker");
    obj->setActive(false);
    obj->addComponent<AutoInactiveTimer>()->time = 1;

    obj->setActive(true);
    step(60);
    obj->setActive(false);  // someone else hides it half-way
    step(36);
    obj->setActive(true);   // at 0.8 s: a fresh second
    step(90);               // 1.55 s: the first wait would have ended by now
    EXPECT_TRUE(obj->activeSelf());
    step(36);               // 1.85 s
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
}  // namespace Quorin

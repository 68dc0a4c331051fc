/*
 * Tests a component that waits for a delay once its object runs and then enables a list of
 * behaviours. The fixture puts one target on the component's own object and the other on a
 * separate one, both disabled. The targets log their calls, and the tests filter that log for
 * enables to check timing and order.
 */
#include "Framework/Utility/SetEnableDelay.h"

#include <gtest/gtest.h>

#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::test::Recorder;

class SetEnableDelayTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::create("banner");
        // Kept inactive during setup, so the wait cannot begin before the delay and the list are
        // set.
        obj->setActive(false);
        Handle<SceneObject> other = SceneObject::create("other");
        second = other->addComponent<Recorder>("second");
        first = obj->addComponent<Recorder>("first");
        first->setEnabled(false);
        second->setEnabled(false);
        delay = obj->addComponent<SetEnableDelay>();
        delay->delay = 0.25f;
        delay->listBehaviour = {first, second, nullptr};
    }
    static std::vector<std::string> enables() {
        std::vector<std::string> out;
        for (const auto& e : take())
            if (e.ends_with(":enable")) out.push_back(e);
        return out;
    }
    Handle<SceneObject> obj;
    Recorder* first = nullptr;
    Recorder* second = nullptr;
    SetEnableDelay* delay = nullptr;
};

TEST_F(SetEnableDelayTest, EnablesTheListInOrderAfterTheDelayFromTheFirstFrame) {
    obj->setActive(true);
    take();
    step(25);  // the first frame is step 1; 0.25 s later is about step 31
    EXPECT_TRUE(enables().empty());
    step(10);
    EXPECT_EQ(enables(), (std::vector<std::string>{"first:enable", "second:enable"}));
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());
}

TEST_F(SetEnableDelayTest, RunsOncePerObjectSoAnInterruptedWaitLeavesThemOff) {
    obj->setActive(true);
    step(10);
    // Deactivating ends the wait and reactivating does not begin a new one: 240 frames are 2 s,
    // well past 0.25 s.
    obj->setActive(false);
    obj->setActive(true);
    step(240);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());
}

}  // namespace
}  // namespace Quorin

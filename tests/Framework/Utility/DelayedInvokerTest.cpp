/*
 * Checks a component that runs its callback list a set delay after each enable, counted in game
 * time. The fixture records the game time of each call, so the tests can check when a call came as
 * well as how often. The fixture steps 120 frames a second, so 0.5 s is 60 frames.
 */
#include "Framework/Utility/DelayedInvoker.h"

#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

class DelayedInvokerTest : public engine::test::EngineTest {
protected:
    DelayedInvoker* make(float delay) {
        obj = SceneObject::create("fx");
        // Inactive until the delay and callback are set, because the enable starts the wait.
        obj->setActive(false);
        auto* d = obj->addComponent<DelayedInvoker>();
        d->delay = delay;
        d->callback.add([this] { calls.push_back(engine::Time::time()); });
        return d;
    }
    Handle<SceneObject> obj;
    std::vector<float> calls;
};

TEST_F(DelayedInvokerTest, InvokesOnceAfterTheDelayOfEachEnable) {
    make(0.5f);
    obj->setActive(true);
    // 55 frames are about 0.46 s, just under the delay, and the next 10 pass it.
    step(55);
    EXPECT_TRUE(calls.empty());
    step(10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.5f, 1.0f / 120);
    step(120);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedInvokerTest, DeactivationCancelsAndTheNextEnableWaitsInFull) {
    DelayedInvoker* d = make(0.5f);
    obj->setActive(true);
    step(36);  // 0.3 s
    obj->setActive(false);
    step(120);
    EXPECT_TRUE(calls.empty());

    obj->setActive(true);  // at 1.3 s
    // Another 0.4 s. Had the 0.3 s from before the deactivation counted, the call would have come
    // by now.
    step(48);
    EXPECT_TRUE(calls.empty());
    step(20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 1.8f, 1.0f / 120);

    // Disabling the component alone also cancels, so a re-enable never invokes twice.
    d->setEnabled(false);
    d->setEnabled(true);
    d->setEnabled(false);
    d->setEnabled(true);
    step(120);
    // One call from before and one from the last enable; the wait begun by the first enable was
    // cancelled.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DelayedInvokerTest, ZeroDelayWaitsForTheNextFrameAndGameTimeScales) {
    make(0);
    obj->setActive(true);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    make(0.5f);
    engine::Time::setTimeScale(0);
    obj->setActive(true);
    step(240);
    EXPECT_TRUE(calls.empty());  // a paused game does not count the wait
    engine::Time::setTimeScale(1);
}

TEST_F(DelayedInvokerTest, AnEmptyActionListIsFine) {
    DelayedInvoker* d = make(0);
    d->callback.clear();
    obj->setActive(true);
    step(2);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
}

}  // namespace
}  // namespace Quorin

/*
 * Checks when the in-game pause source is cleared: by a delayed reset, by a direct reset, or by
 * the app returning to the foreground. The tracker holds one source and at most one pending reset
 * routine, and a newer request replaces the older one.
 */
#include "Framework/Ad/IngamePausingTracker.h"

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

class IngamePausingTrackerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tracker = engine::SceneObject::create("tracker")->addComponent<IngamePausingTracker>();
    }
    // Counts 120 frames to a second plus one extra, so 0.5 s is 61 steps.
    static void seconds(double s) { step(static_cast<int>(s * 120) + 1); }
    IngamePausingTracker* tracker = nullptr;
};

TEST_F(IngamePausingTrackerTest, TheLastResetRequestDecidesWhenTheSourceClears) {
    ASSERT_EQ(IngamePausingTracker::instance(), tracker);
    tracker->setPausingSource(IngamePausingSource::Rating, 0.2f);
    tracker->resetPausingSourceDelayed(1);  // replaces the 0.2 s reset
    seconds(0.5);
    EXPECT_EQ(tracker->pausingSource(), IngamePausingSource::Rating);
    seconds(0.6);
    EXPECT_FALSE(tracker->isPausedByIngameSource());

    // A delay of 0 sets the source and drops the pending reset without starting one.
    tracker->setPausingSource(IngamePausingSource::Ad, 0.1f);
    // Had the 0.1 s reset survived this call, the source would be gone long before the second that
    // follows is over.
    tracker->setPausingSource(IngamePausingSource::Ad, 0);
    seconds(1);
    EXPECT_EQ(tracker->pausingSource(), IngamePausingSource::Ad);
    EXPECT_EQ(engine::RoutineScheduler::runningCount(tracker), 0u);

    tracker->resetPausingSource();
    tracker->resetPausingSourceDelayed(0.1f);  // nothing set: nothing starts
    EXPECT_EQ(engine::RoutineScheduler::runningCount(tracker), 0u);
}

TEST_F(IngamePausingTrackerTest, BackInTheForegroundTheSourceClearsOneFrameLater) {
    // The 5 s reset is far off, so the clearing a frame after the return can come only from the
    // foreground path.
    tracker->setPausingSource(IngamePausingSource::Ad, 5);
    engine::Application::notifyPause(true);
    engine::Application::notifyPause(false);
    EXPECT_TRUE(tracker->isPausedByIngameSource());
    step();
    EXPECT_FALSE(tracker->isPausedByIngameSource());
}

}  // namespace
}  // namespace Quorin

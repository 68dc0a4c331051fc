/*
 * Checks that the tracker turns the sensor's reading into a screen orientation and an event. The
 * fixture listens on the event bus before it creates the tracker, then tests set the sensor and
 * step past a poll. Each test compares what was heard with the orientation the tracker or the
 * device reports.
 */
#include "Framework/Ui/OrientationTracker.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "tests/Framework/Ui/ScreenFixture.h"

namespace Quorin {
namespace {

using engine::DeviceOrientation;
using engine::OrientationSensor;

struct Heard : EventListener<ScreenOrientationChangedEvent> {
    std::vector<Orientation> got;
    void OnEvent(ScreenOrientationChangedEvent e) override { got.push_back(e.screenOrientation); }
};

class OrientationTrackerTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen(1080, 1920);
        // Registered before the tracker exists, so an event sent at its start would show up in the
        // empty checks below.
        EventBus::AddListener<ScreenOrientationChangedEvent>(&heard);
        tracker = engine::SceneObject::create("tracker")->addComponent<OrientationTracker>();
        step();
    }
    void TearDown() override {
        // The bus was given a pointer to a fixture member, which must be taken back before the
        // fixture is destroyed.
        EventBus::RemoveListener<ScreenOrientationChangedEvent>(&heard);
        ScreenTest::TearDown();
    }
    Heard heard;
    OrientationTracker* tracker = nullptr;
};

TEST_F(OrientationTrackerTest, AppliesANewWayRoundAtTheNextPoll) {
    EXPECT_EQ(tracker->lastApplied(), Orientation::Portrait);
    OrientationSensor::set(DeviceOrientation::LandscapeLeft);
    step(30);
    EXPECT_TRUE(heard.got.empty());  // polled every half second
    step(40);
    EXPECT_EQ(heard.got, (std::vector<Orientation>{Orientation::LandscapeLeft}));
    EXPECT_EQ(Device::screenOrientation(), Orientation::LandscapeLeft);
    // Turning the 1080 by 1920 screen to landscape swaps its sides.
    EXPECT_EQ(Device::screenWidth(), 1920);
    // 120 frames are one second, long enough for further polls of the same reading.
    step(120);
    EXPECT_EQ(heard.got.size(), 1u);  // only on a change
}

TEST_F(OrientationTrackerTest, FaceUpAndUnknownKeepTheLastOne) {
    for (DeviceOrientation o : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
        OrientationSensor::set(o);
        // 70 frames are about 0.58 s, more than one poll interval, so each reading is really
        // looked at.
        step(70);
    }
    EXPECT_TRUE(heard.got.empty());
    EXPECT_EQ(tracker->lastApplied(), Orientation::Portrait);
}

TEST_F(OrientationTrackerTest, OnlyTriggerEventLeavesTheScreen) {
    // The event still goes out, but the device keeps its portrait orientation.
    tracker->onlyTriggerEvent = true;
    OrientationSensor::set(DeviceOrientation::PortraitUpsideDown);
    step(70);
    EXPECT_EQ(heard.got, (std::vector<Orientation>{Orientation::PortraitUpsideDown}));
    EXPECT_EQ(Device::screenOrientation(), Orientation::Portrait);
}

}  // namespace
}  // namespace Quorin

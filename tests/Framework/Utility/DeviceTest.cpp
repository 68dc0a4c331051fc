/*
 * Checks how a design canvas of 1080 by 1920, or 1920 by 1080 in landscape, is fitted to screens
 * of other shapes. Screen and device hold static state, so the fixture resets both before and
 * after each test.
 */
#include "Framework/Utility/Device.h"

#include <gtest/gtest.h>

#include "Engine/Application.h"

namespace Quorin {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::reset();
        Device::reset();
    }
    void TearDown() override {
        engine::Screen::reset();
        Device::reset();
    }
};

// Expanding keeps the whole design visible and lets one side grow, while matching fixes one side
// and derives the other from the aspect. For 1536 by 2048 the aspect is 0.75: matching the height
// gives 1920 * 0.75 = 1440 wide, matching the width gives 1080 / 0.75 = 1440 high. A size reported
// sideways is swapped to suit the orientation.
TEST_F(DeviceTest, FitsTheDesignCanvasToTheScreen) {
    struct Case {
        const char* name;
        int w, h;
        Orientation orientation;
        int screenW, screenH;
        float expandedW, expandedH, matchedHeightW, matchedWidthH;
    };
    const Case cases[] = {
        {"narrow portrait", 1080, 2400, Orientation::Portrait, 1080, 2400, 1080, 2400, 864, 2400},
        {"wide portrait", 1536, 2048, Orientation::Portrait, 1536, 2048, 1440, 1920, 1440, 1440},
        {"portrait on a screen reporting landscape", 2400, 1080, Orientation::Portrait, 1080, 2400, 1080, 2400, 864,
         2400},
        {"landscape", 2400, 1080, Orientation::LandscapeLeft, 2400, 1080, 2400, 1080, 2400, 1080.f * 1920 / 2400},
    };
    for (const auto& c : cases) {
        engine::Screen::reset();
        engine::Screen::setSize(c.w, c.h);
        Device::setScreenOrientation(c.orientation);
        EXPECT_EQ(Device::screenWidth(), c.screenW) << c.name;
        EXPECT_EQ(Device::screenHeight(), c.screenH) << c.name;
        EXPECT_NEAR(Device::expandedWidth(), c.expandedW, 0.01) << c.name;
        EXPECT_NEAR(Device::expandedHeight(), c.expandedH, 0.01) << c.name;
        EXPECT_NEAR(Device::matchedHeightWidth(), c.matchedHeightW, 0.01) << c.name;
        EXPECT_NEAR(Device::matchedWidthHeight(), c.matchedWidthH, 0.01) << c.name;
        EXPECT_EQ(Device::isOrientationPortrait(), c.orientation == Orientation::Portrait) << c.name;
    }
}

// With no size there is no aspect to divide by, so it reads 0 and the design size is used.
TEST_F(DeviceTest, AScreenWithoutSizeKeepsTheDesignSize) {
    engine::Screen::setSize(0, 0);
    Device::setScreenOrientation(Orientation::Portrait);
    EXPECT_EQ(Device::screenAspect(), 0.f);
    EXPECT_EQ(Device::expandedWidth(), 1080.f);
    EXPECT_EQ(Device::expandedHeight(), 1920.f);
    EXPECT_EQ(Device::matchedWidthHeight(), 1920.f);
}

}  // namespace
}  // namespace Quorin

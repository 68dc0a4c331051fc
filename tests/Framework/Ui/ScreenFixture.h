#pragma once

#include "Engine/Application.h"
#include "Engine/DeviceOrientation.h"
#include "Engine/Sprites.h"
#include "Framework/Utility/Device.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin::test {

// A stepped engine with the screen, the device record, the orientation sensor and the sprite
// sizes put back after each test.
class ScreenTest : public engine::test::EngineTest {
protected:
    void TearDown() override {
        engine::Screen::reset();
        engine::OrientationSensor::reset();
        engine::Sprites::clear();
        Device::reset();
        EngineTest::TearDown();
    }
    // Sets the screen's pixel size and lets Device take it, as start-up does.
    static void screen(int w, int h) {
        // Turned first: turning swaps the sides of the size already set.
        const bool portrait = w <= h;
        engine::Screen::setOrientation(portrait ? engine::ScreenOrientation::Portrait
                                                : engine::ScreenOrientation::LandscapeLeft);
        engine::Screen::setSize(w, h);
        Device::setScreenOrientation(portrait ? Orientation::Portrait : Orientation::LandscapeLeft);
    }
};

}  // namespace Quorin::test

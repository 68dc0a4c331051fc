#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Scale factors of the screen against the portrait design size (1080 × 1920), read from the
// screen's current pixel size. On a screen narrower than the design the design canvas is 1080 wide
// and taller than 1920; on a wider one it is 1920 high and wider than 1080. An empty screen reads
// as the design size.
//
// As a component: once, when it starts, it scales its element by WidthScaleAll, keeps its size on
// screen along the kept axes, and then disables itself.
class UiWidthScaler : public engine::Component {
public:
    bool keepActualSizeX = true;
    bool keepActualSizeY = true;

    static float WidthScale();       // screen width / 1080
    static float HeightScale();      // screen height / 1920
    static float WidthScaleAll();    // WidthScale / HeightScale on a narrower screen, else 1
    static float CanvasSizeDeltaX(); // the design canvas's width on this screen
    static float CanvasSizeDeltaY(); // CanvasSizeDeltaX / the screen aspect

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

/*
 * WidthScale and HeightScale compare the screen with the design size; the other factors build on
 * these two, and onFirstFrame applies them once to the owner.
 */
#include "Framework/Ui/UiWidthScaler.h"

#include "Engine/Application.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

namespace {

bool screenEmpty() { return engine::Screen::width() <= 0 || engine::Screen::height() <= 0; }

}  // namespace

float UiWidthScaler::WidthScale() {
    return screenEmpty() ? 1.f : static_cast<float>(engine::Screen::width()) / Device::DESIGN_WIDTH;
}

float UiWidthScaler::HeightScale() {
    return screenEmpty() ? 1.f : static_cast<float>(engine::Screen::height()) / Device::DESIGN_HEIGHT;
}

float UiWidthScaler::WidthScaleAll() {
    const float w = WidthScale(), h = HeightScale();
    return w < h ? w / h : 1.f;
}

float UiWidthScaler::CanvasSizeDeltaX() {
    const float w = WidthScale(), h = HeightScale();
    // On a 2160 × 1920 screen w = 2 and h = 1, so the canvas is 2 * 1080 / 1 = 2160 wide.
    return w <= h ? Device::DESIGN_WIDTH : w * Device::DESIGN_WIDTH / h;
}

float UiWidthScaler::CanvasSizeDeltaY() {
    // Device's aspect is 0 until start-up sets the orientation; the screen's own serves until then.
    float aspect = Device::screenAspect();
    if (!(aspect > 0))
        aspect = screenEmpty() ? Device::DESIGN_WIDTH / Device::DESIGN_HEIGHT
                               : static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return CanvasSizeDeltaX() / aspect;
}

void UiWidthScaler::onFirstFrame() {
    engine::SceneObject& o = *owner();
    const float all = WidthScaleAll();
    o.setLocalScale({all, all, all});
    const float w = WidthScale(), h = HeightScale();
    // On a 1080 × 2400 screen w = 1, h = 1.25 and all = 0.8: a height of 100 becomes 125, which
    // the scale brings back to 100.
    if (keepActualSizeY && w < h && all != 0) o.rect().size.y /= all;
    // On a wider screen `all` is 1, so the width itself grows by w / h.
    if (keepActualSizeX && h < w) o.rect().size.x *= w / h;
    setEnabled(false);
}

}  // namespace Quorin

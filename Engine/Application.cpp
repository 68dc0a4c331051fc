/*
 * Holds process-wide application and screen state in static members, and passes focus and pause
 * changes on to Runtime.
 */
#include "Engine/Application.h"

#include <utility>

#include "Engine/Runtime.h"

namespace engine {

void Application::setIdentity(std::string productName, std::string version) {
    productName_ = std::move(productName);
    version_ = std::move(version);
}

void Application::notifyFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    // Stored before the broadcast, so a handler that asks hasFocus() sees the new value and a
    // repeated notice from inside one returns early.
    hasFocus_ = hasFocus;
    Runtime::broadcastFocus(hasFocus);
}

void Application::notifyPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Runtime::broadcastPause(paused);
}

// The product name and version keep their values.
void Application::reset() {
    targetFrameRate_ = -1;
    platform_ = RuntimePlatform::Linux;
    hasFocus_ = true;
    paused_ = false;
    quitRequested_ = false;
    lastUrl_.clear();
}

void Screen::setOrientation(ScreenOrientation o) {
    auto portrait = [](ScreenOrientation x) {
        return x == ScreenOrientation::Portrait || x == ScreenOrientation::PortraitUpsideDown;
    };
    // Portrait at 1080×1920 turned to LandscapeLeft becomes 1920×1080; going to or from
    // AutoRotation keeps the size, since that value names neither side.
    if (o != ScreenOrientation::AutoRotation && portrait(o) != portrait(orientation_) &&
        orientation_ != ScreenOrientation::AutoRotation)
        std::swap(width_, height_);
    orientation_ = o;
}

void Screen::reset() {
    width_ = 1080;
    height_ = 1920;
    dpi_ = 440;
    sleepTimeout_ = 0;
    orientation_ = ScreenOrientation::Portrait;
    safe_[0] = safe_[1] = 0;
    safe_[2] = 1080;
    safe_[3] = 1920;
}

}  // namespace engine

/*
 * Derives all screen and canvas sizes from one call that sets the orientation, and keeps them in
 * static fields which the getters merely return. The steps build on each other: orientation, then
 * screen size, then oriented design size, then the fitted canvases.
 */
#include "Framework/Utility/Device.h"

#include <algorithm>

#include "Engine/Application.h"

namespace Quorin {

namespace {

bool isPortrait(Orientation o) { return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown; }

engine::ScreenOrientation toPlatform(Orientation o) {
    switch (o) {
        case Orientation::PortraitUpsideDown: return engine::ScreenOrientation::PortraitUpsideDown;
        case Orientation::LandscapeLeft: return engine::ScreenOrientation::LandscapeLeft;
        case Orientation::LandscapeRight: return engine::ScreenOrientation::LandscapeRight;
        default: return engine::ScreenOrientation::Portrait;
    }
}

}  // namespace

void Device::setScreenOrientation(Orientation orientation) {
    engine::Screen::setOrientation(toPlatform(orientation));
    screenOrientation_ = orientation;

    // The platform may still report the old way round; the orientation decides which side is long.
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const bool portrait = isPortrait(orientation);
    // If portrait is set while the platform still reports 1920 × 1080, this stores 1080 × 1920.
    screenWidth_ = portrait ? std::min(w, h) : std::max(w, h);
    screenHeight_ = portrait ? std::max(w, h) : std::min(w, h);
    screenAspect_ = screenHeight_ > 0 ? static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_) : 0.f;

    orientedDesignWidth_ = portrait ? DESIGN_WIDTH : DESIGN_HEIGHT;
    orientedDesignHeight_ = portrait ? DESIGN_HEIGHT : DESIGN_WIDTH;
    orientedDesignAspect_ = orientedDesignWidth_ / orientedDesignHeight_;

    // A screen of zero height (no display yet) has aspect 0; the fitted sizes then keep the
    // design size instead of dividing by zero.
    const float aspect = screenAspect_ > 0 ? screenAspect_ : orientedDesignAspect_;
    // A 1080 × 2400 screen has aspect 0.45, below the design's 0.5625, so the width stays 1080 and
    // the height grows to 1080 / 0.45 = 2400. A wider screen keeps the height and grows the width.
    if (aspect < orientedDesignAspect_) {
        expandedWidth_ = orientedDesignWidth_;
        expandedHeight_ = orientedDesignWidth_ / aspect;
    } else {
        expandedHeight_ = orientedDesignHeight_;
        expandedWidth_ = orientedDesignHeight_ * aspect;
    }
    // One of the two matched canvases equals the expanded one; the other falls short of the design
    // size in one direction unless the aspects agree.
    matchedWidthWidth_ = orientedDesignWidth_;
    matchedWidthHeight_ = orientedDesignWidth_ / aspect;
    matchedHeightWidth_ = orientedDesignHeight_ * aspect;
    matchedHeightHeight_ = orientedDesignHeight_;
}

bool Device::isOrientationPortrait() { return isPortrait(screenOrientation_); }

void Device::reset() {
    // Zero matches no enumerator, so isOrientationPortrait() is false until an orientation is set.
    screenOrientation_ = {};
    orientedDesignWidth_ = orientedDesignHeight_ = orientedDesignAspect_ = 0;
    screenWidth_ = screenHeight_ = 0;
    screenAspect_ = 0;
    expandedWidth_ = expandedHeight_ = 0;
    matchedWidthWidth_ = matchedWidthHeight_ = 0;
    matchedHeightWidth_ = matchedHeightHeight_ = 0;
}

}  // namespace Quorin

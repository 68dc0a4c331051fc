#pragma once

#include <cstdint>

namespace Quorin {

enum class Orientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

// The screen orientation, the screen's size in it and the design canvas (1080 × 1920 in
// portrait) fitted to it. Every value is zero until the first setScreenOrientation (start-up
// makes it) and changes only through it: a resize without a call leaves them stale.
class Device {
public:
    static constexpr float DESIGN_WIDTH = 1080;
    static constexpr float DESIGN_HEIGHT = 1920;
    static constexpr Orientation designOrientation = Orientation::Portrait;

    // Asks the platform for the orientation, stores it, then recomputes the screen size, the
    // oriented design size and the fitted sizes, in that order.
    static void setScreenOrientation(Orientation orientation);
    static bool isOrientationPortrait();

    static Orientation screenOrientation() { return screenOrientation_; }
    static float orientedDesignWidth() { return orientedDesignWidth_; }
    static float orientedDesignHeight() { return orientedDesignHeight_; }
    static float orientedDesignAspect() { return orientedDesignAspect_; }
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static float screenAspect() { return screenAspect_; }
    // The design canvas grown in one direction to the screen's aspect.
    static float expandedWidth() { return expandedWidth_; }
    static float expandedHeight() { return expandedHeight_; }
    // The canvas with its width held at the design width.
    static float matchedWidthWidth() { return matchedWidthWidth_; }
    static float matchedWidthHeight() { return matchedWidthHeight_; }
    // The canvas with its height held at the design height.
    static float matchedHeightWidth() { return matchedHeightWidth_; }
    static float matchedHeightHeight() { return matchedHeightHeight_; }

    static void reset();  // tests: back to all zero

private:
    static inline Orientation screenOrientation_{};
    static inline float orientedDesignWidth_ = 0, orientedDesignHeight_ = 0, orientedDesignAspect_ = 0;
    static inline int screenWidth_ = 0, screenHeight_ = 0;
    static inline float screenAspect_ = 0;
    static inline float expandedWidth_ = 0, expandedHeight_ = 0;
    static inline float matchedWidthWidth_ = 0, matchedWidthHeight_ = 0;
    static inline float matchedHeightWidth_ = 0, matchedHeightHeight_ = 0;
};

}  // namespace Quorin

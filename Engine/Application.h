#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Android, IPhone };

// Process-wide settings and notices. The host raises focus and pause; each is delivered at once
// to every enabled component on an active object (Runtime::broadcast*), and only on a change.
class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static RuntimePlatform platform() { return platform_; }
    static void setPlatform(RuntimePlatform p) { platform_ = p; }  // tests
    static bool isMobilePlatform() { return platform_ != RuntimePlatform::Linux; }
    static const std::string& version() { return version_; }
    static const std::string& productName() { return productName_; }
    static void setIdentity(std::string productName, std::string version);

    static void notifyFocus(bool hasFocus);
    static void notifyPause(bool paused);
    static bool hasFocus() { return hasFocus_; }
    static bool isPaused() { return paused_; }

    // Asks the host to end its loop after the current frame; quit notices run then.
    static void quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Links open in the device's browser; here they are only recorded.
    static void openUrl(const std::string& url) { lastUrl_ = url; }
    static const std::string& lastOpenedUrl() { return lastUrl_; }

    static void reset();  // tests

private:
    static inline int targetFrameRate_ = -1;
    static inline RuntimePlatform platform_ = RuntimePlatform::Linux;
    static inline std::string version_ = "0.1.0", productName_ = "game", lastUrl_;
    static inline bool hasFocus_ = true, paused_ = false, quitRequested_ = false;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen: its size in pixels, orientation, safe area and sleep setting.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // Swaps width and height when the orientation turns between portrait and landscape.
    static void setOrientation(ScreenOrientation o);
    static ScreenOrientation orientation() { return orientation_; }
    static void setSize(int width, int height) { width_ = width; height_ = height; }  // host and tests
    static int sleepTimeout() { return sleepTimeout_; }
    static void setSleepTimeout(int t) { sleepTimeout_ = t; }
    // The area not covered by notches, in pixels: x, y, width, height.
    static void setSafeArea(float x, float y, float w, float h) { safe_[0] = x; safe_[1] = y; safe_[2] = w; safe_[3] = h; }
    static const float* safeArea() { return safe_; }
    static void reset();

private:
    static inline int width_ = 1080, height_ = 1920, sleepTimeout_ = 0;
    static inline float dpi_ = 440;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    static inline float safe_[4] = {0, 0, 1080, 1920};
};

}  // namespace engine

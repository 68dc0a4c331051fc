#pragma once

namespace Quorin {

// The game's vibration interface. This device build does not vibrate: every call returns at once.
// The haptic switch is kept so that a build that vibrates can honour it.
class VibrationHelper {
public:
    static void vibrateLight() {}
    static void vibrateMedium() {}
    static void vibrateHeavy() {}
    static void vibrateContinousHeavy(float /*duration*/) {}
    static void setHapticEnabled(bool isEnabled) { hapticEnabled_ = isEnabled; }
    static bool isHapticEnabled() { return hapticEnabled_; }

private:
    static inline bool hapticEnabled_ = true;
};

}  // namespace Quorin

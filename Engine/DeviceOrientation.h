#pragma once

namespace engine {

// How the device is physically held, as its motion sensor reports it; independent of the screen's
// orientation, which only changes when asked (Screen::setOrientation).
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The sensor's last report. The host sets it; tests set it by hand and reset it.
class OrientationSensor {
public:
    static DeviceOrientation current() { return current_; }
    static void set(DeviceOrientation o) { current_ = o; }
    static void reset() { current_ = DeviceOrientation::Unknown; }

private:
    static inline DeviceOrientation current_ = DeviceOrientation::Unknown;
};

}  // namespace engine

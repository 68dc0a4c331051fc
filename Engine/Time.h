#pragma once

#include <cstdint>

namespace engine {

// Frame clock. Advanced only by Runtime::step at the start of each frame; read-only to the game
// except the time scale. Game time moves by frame time × time scale; real time by frame time.
class Time {
public:
    static float deltaTime() { return static_cast<float>(delta_); }                 // scaled
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static float time() { return static_cast<float>(time_); }                       // game time
    static double timeAsDouble() { return time_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return static_cast<float>(timeScale_); }
    // Takes effect from the next frame step; negative values are treated as 0.
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0.0 : scale; }

private:
    friend class Runtime;
    static void advance(double frameTime);
    static void reset();
    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realtime_ = 0, timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine

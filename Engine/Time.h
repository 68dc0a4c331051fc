#pragma once

#include <cstdint>

namespace engine {

// What the frame clock has counted; one per engine context.
struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, realtime = 0, timeScale = 1;
    std::int64_t frameCount = 0;
};

// Frame clock. Advanced only by Runtime::step at the start of each frame; read-only to the game
// except the time scale. Game time moves by frame time × time scale; real time by frame time.
// Reads the current engine context's clock.
class Time {
public:
    static float deltaTime() { return static_cast<float>(s().delta); }                 // scaled
    static float unscaledDeltaTime() { return static_cast<float>(s().unscaledDelta); }
    static float time() { return static_cast<float>(s().time); }                       // game time
    static double timeAsDouble() { return s().time; }
    static float realtimeSinceStartup() { return static_cast<float>(s().realtime); }
    static double realtimeAsDouble() { return s().realtime; }
    static std::int64_t frameCount() { return s().frameCount; }
    static float timeScale() { return static_cast<float>(s().timeScale); }
    // Takes effect from the next frame step; negative values are treated as 0.
    static void setTimeScale(float scale) { s().timeScale = scale < 0 ? 0.0 : scale; }

private:
    friend class Runtime;
    friend class EngineContext;
    static void advance(double frameTime);
    static void reset();
    // The current context's, installed when it becomes current.
    static TimeState& s() { return state_ ? *state_ : installed(); }
    static TimeState& installed();
    static inline TimeState* state_ = nullptr;
};

}  // namespace engine

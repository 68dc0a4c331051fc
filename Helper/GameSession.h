#pragma once

namespace Quorin {

// The static state of the current run. For now only the game-speed factor, which delayed sounds
// divide their delays by; stage, mode and entry checks come with the session's store.
class GameSession {
public:
    // The game-speed factor: 1 at normal speed, up to 3 when raised.
    static float timeScale() { return timeScale_; }
    // No range check; raises OnTimeScaleChangedEvent.
    static void setTimeScale(float value);

private:
    static inline float timeScale_ = 1;
};

}  // namespace Quorin

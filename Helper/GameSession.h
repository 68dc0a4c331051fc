#pragma once

#include <cstdint>

#include "Helper/PlayMode.h"

namespace Quorin {

// The static state of the current run. For now only the game-speed factor, which delayed sounds
// divide their delays by; stage, mode and entry checks come with the session's store.
class GameSession {
public:
    // The game-speed factor: 1 at normal speed, up to 3 when raised.
    static float timeScale() { return timeScale_; }
    // No range check; raises OnTimeScaleChangedEvent.
    static void setTimeScale(float value);

    // The kind of run a stage id stands for, by its range: 1..999 Stage, 1000..9999 Dungeon,
    // 10000 and up MagicTower, 0 and below None. Changes nothing.
    static PlayMode getPlayMode(std::int32_t stageId);

private:
    static inline float timeScale_ = 1;
};

}  // namespace Quorin

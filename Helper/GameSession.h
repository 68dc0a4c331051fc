#pragma once

#include <cstdint>

#include "Helper/PlayMode.h"

namespace Quorin {

// The static state of the current run. For now the stage and its play mode, and the game-speed
// factor, which delayed sounds divide their delays by; entry checks and the battle's helpers come
// with the session's store.
class GameSession {
public:
    // Stores both ids and derives the play mode from the stage id (getPlayMode). The time dungeon
    // (3000..3999) is the endless run.
    static void setStageId(int stageId, int mapId);
    static int stageId() { return stageId_; }
    static int mapId() { return mapId_; }
    static PlayMode playMode() { return playMode_; }
    static bool isModeDungeonEndless() { return isModeDungeonEndless_; }

    // The game-speed factor: 1 at normal speed, up to 3 when raised.
    static float timeScale() { return timeScale_; }
    // No range check; raises OnTimeScaleChangedEvent.
    static void setTimeScale(float value);

    // The kind of run a stage id stands for, by its range: 1..999 Stage, 1000..9999 Dungeon,
    // 10000 and up MagicTower, 0 and below None. Changes nothing.
    static PlayMode getPlayMode(std::int32_t stageId);

private:
    static inline int stageId_ = 0;
    static inline int mapId_ = 0;
    static inline PlayMode playMode_ = PlayMode::None;
    static inline bool isModeDungeonEndless_ = false;
    static inline float timeScale_ = 1;
};

}  // namespace Quorin

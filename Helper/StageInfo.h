#pragma once

#include <cstdint>

namespace Quorin {

// Where one stage sits: its flat index over all maps, the id the battle and the content know it
// by, its map and its place on that map. World-map stages: stageId = stageIndex + 1 and
// mapId = mapIndex + 1; dungeon stages carry their dungeon's ids (1001 and up).
struct StageInfo {
    std::int32_t stageIndex = 0;
    std::int32_t stageId = 0;
    std::int32_t mapIndex = 0;
    std::int32_t indexInMap = 0;
    std::int32_t mapId = 0;

    bool operator==(const StageInfo&) const = default;
};

}  // namespace Quorin

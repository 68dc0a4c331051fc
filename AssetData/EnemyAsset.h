#pragma once

#include "AssetData/FacingOrder.h"

#include <cstdint>
#include <string>

namespace Quorin {

// One enemy kind: what its template is built from. Ids below 101 are normal enemies, 101 to 108
// elites and 1001 to 1006 bosses (the ranks the director draws from). The battle gives every
// spawn its hit points (from the stage's curve); the two factors here scale that kind against
// the others and are 1 for the game's tuning.
struct EnemyAsset {
    std::int32_t id = 0;
    std::string displayName;
    std::string look;                // resource name of the skeleton
    std::string skin;                // skin of that skeleton; empty for its default skin
    std::string animIdle = "idle";   // animation names
    std::string animMove = "move";
    float animMoveTimeScale = 1;     // walk cycle rate at game speed 1
    float moveCycleSeconds = 1;      // length of the walk cycle
    FaceDirection faceDirection = FaceDirection::Left;  // the way the picture faces unmirrored
    float size = 0.5f;               // radius of the hit zone, in road units
    float scale = 1;                 // the picture's scale
    float hpFactor = 1;              // times the hit points of the spawn
    float speedFactor = 1;           // times the base speed of 0.84 road units a second
};

}  // namespace Quorin

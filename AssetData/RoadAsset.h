#pragma once

#include "AssetData/FacingOrder.h"
#include "Engine/Vector.h"

#include <cstdint>
#include <vector>

namespace Quorin {

// A section of the road that turns and sorts the enemies entering it: an axis-aligned box.
struct FacingZone {
    engine::Vector2 center{};
    engine::Vector2 size{};
    FacingOrder facingOrder;
};

// The looped road of one stage map: a closed smooth path through its points (in the map's units),
// walked from the first point on. Enemies start with initFacingOrder until they enter a zone.
struct RoadAsset {
    std::int32_t mapId = 0;
    std::vector<engine::Vector2> listPoint;
    FacingOrder initFacingOrder;
    std::vector<FacingZone> listFacingZone;
};

}  // namespace Quorin

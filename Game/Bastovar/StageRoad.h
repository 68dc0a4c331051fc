#pragma once

#include <string_view>

#include "AssetData/HpCurveAsset.h"
#include "AssetData/RoadAsset.h"
#include "Engine/KeyframeCurve.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"

namespace Quorin {

// A stage map's road and hit-point curves made from their content records.
class StageRoad {
public:
    static constexpr float kLineWidth = 0.45f;     // world units
    static constexpr int kSortingOrder = -1000;    // beneath the enemies
    static constexpr std::size_t kLineSamplesPerPoint = 8;
    static constexpr std::string_view kLookName = "Road";

    // Under `parent`: a "Road" object holding the closed path through the record's points and its
    // drawn line (kLineSamplesPerPoint a point, back to the start), with one
    // child per facing zone (a box trigger with the facing tag and its FacingCollider). Returns the
    // path, the player's splineComputer.
    static engine::SplinePath* build(engine::SceneObject& parent, const RoadAsset& road);
    // The keys of a hit-point curve, smooth between them.
    static engine::KeyframeCurve makeCurve(const HpCurveAsset& asset);
};

}  // namespace Quorin

/*
 * Turns a stage's content records into live objects. build makes the road's scene object, fills
 * and closes its spline, samples that spline into a drawn line and hangs one trigger child per
 * facing zone beneath it. The spline must have its points and be closed before the sampling, which
 * reads positions back from it. makeCurve is independent of build and shares no state with it.
 */
#include "Game/Bastovar/StageRoad.h"

#include <string>
#include <vector>

#include "Engine/Collider2D.h"
#include "Engine/LineRenderer.h"
#include "Game/Bastovar/FacingCollider.h"
#include "Game/BattleConstants.h"

namespace Quorin {

engine::SplinePath* StageRoad::build(engine::SceneObject& parent, const RoadAsset& road) {
    engine::Handle<engine::SceneObject> roadObject = engine::SceneObject::create("Road", &parent);
    auto* path = roadObject->addComponent<engine::SplinePath>();
    std::vector<engine::Vector3> points;
    points.reserve(road.listPoint.size());
    for (const engine::Vector2& p : road.listPoint) points.push_back({p.x, p.y, 0});
    // Read before points is moved from, since its size can't be relied on afterwards.
    const std::size_t pointCount = points.size();
    path->setPoints(std::move(points));
    path->setClosed(true);
    // The road's line follows the smooth path round to its start, beneath everything on the map;
    // its colour is the look of its material.
    auto* line = roadObject->addComponent<engine::LineRenderer>();
    const std::size_t samples = pointCount * kLineSamplesPerPoint;
    line->points.reserve(samples + 1);
    // The inclusive bound adds the closing sample: 4 points give 32 samples, so i runs from 0 to
    // 32, the fraction from 0 to 1, and 33 points are stored. With no points the loop still runs
    // once, at fraction 0, without dividing by zero.
    for (std::size_t i = 0; i <= samples; ++i) {
        const float fraction = samples ? static_cast<float>(i) / static_cast<float>(samples) : 0.f;
        // Taken into the road object's local space, to match useWorldSpace being false below.
        line->points.push_back(roadObject->inverseTransformPoint(path->evaluate(fraction)));
    }
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = kLineWidth;
    line->material.name = std::string(kLookName);
    line->setSortingOrder(kSortingOrder);
    for (std::size_t i = 0; i < road.listFacingZone.size(); ++i) {
        const FacingZone& zone = road.listFacingZone[i];
        engine::Handle<engine::SceneObject> zoneObject =
            engine::SceneObject::create("Facing" + std::to_string(i), roadObject.get());
        zoneObject->setLocalPosition({zone.center.x, zone.center.y, 0});
        auto* trigger = zoneObject->addComponent<engine::Collider2D>();
        trigger->setBox(zone.size);
        trigger->tag = std::string(BattleConstants::kTagFacing);
        zoneObject->addComponent<FacingCollider>()->facingOrder = zone.facingOrder;
    }
    return path;
}

engine::KeyframeCurve StageRoad::makeCurve(const HpCurveAsset& asset) {
    std::vector<engine::Keyframe> keys;
    keys.reserve(asset.listKey.size());
    for (const CurveKey& k : asset.listKey) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return engine::KeyframeCurve(std::move(keys));
}

}  // namespace Quorin

/*
 * Builds a road from asset data and walks an enemy along it, then checks a hit-point curve made
 * from keys. The road test goes from control points to a spline path, a drawn line and a facing
 * zone, then hands the path to a player whose spawned enemy changes facing and sorting order on
 * the way. The enemy template must be registered before the spawn, and TearDown removes it
 * together with the changed time scale.
 */
#include "Game/Bastovar/StageRoad.h"

#include <gtest/gtest.h>

#include "Engine/Collider2D.h"
#include "Engine/LineRenderer.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Renderer.h"
#include "Engine/TemplateStore.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyModel.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

class StageRoadTest : public engine::test::EngineTest {
protected:
    void TearDown() override {
        engine::TemplateStore::unregister(EnemyTemplates::pathOf(1));
        GameSession::setTimeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(StageRoadTest, AnEnemyTurnsAndSortsAsItEntersAZone) {
    RoadAsset asset;
    asset.listPoint = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The order an enemy has from its spawn until a zone replaces it: facing right, sorted at 20.
    // The zone below changes both values, so each check can tell the two apart.
    asset.initFacingOrder = {FaceDirection::Right, SiblingReorder::None, true, 20};
    // Across the far side, which the enemy walks back along to the left.
    asset.listFacingZone = {{{2, 4}, {3, 1}, {FaceDirection::Left, SiblingReorder::FirstSibling, true, 10}}};
    Handle<SceneObject> map = SceneObject::create("Map");
    engine::SplinePath* road = StageRoad::build(*map, asset);
    ASSERT_NE(road, nullptr);
    // Three straight sides of the square add up to 12 and all four to 16, so the bound leaves room
    // for the curve to cut corners.
    EXPECT_GT(road->length(), 12);
    ASSERT_EQ(road->owner()->childCount(), 1u);
    EXPECT_TRUE(road->owner()->child(0)->getComponent<engine::Collider2D>()->compareTag("FacingC"));
    // The drawn line follows the path round to its start, beneath the enemies.
    const auto* line = road->owner()->getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Four points give four stretches of samples, and the one extra point closes the loop at the
    // start.
    ASSERT_EQ(line->points.size(), asset.listPoint.size() * StageRoad::kLineSamplesPerPoint + 1);
    EXPECT_EQ(line->points.front(), engine::Vector3(0, 0, 0));
    EXPECT_NEAR(line->points.back().x, 0, 1e-4f);
    EXPECT_NEAR(line->points.back().y, 0, 1e-4f);
    // Two stretches of samples past the start is the third control point, (4, 4). The tolerance
    // allows for the line's curve near it.
    EXPECT_NEAR(line->points[StageRoad::kLineSamplesPerPoint * 2].y, 4, 0.3f);  // about the far corner
    EXPECT_EQ(line->material.name, StageRoad::kLookName);

    EnemyAsset enemyAsset;
    // The same id goes into the spawn call below and into the path that TearDown unregisters.
    enemyAsset.id = 1;
    enemyAsset.faceDirection = FaceDirection::Right;
    EnemyTemplates::registerOne(enemyAsset);
    Handle<SceneObject> playerObject = SceneObject::create("Player");
    auto* player = playerObject->addComponent<Player>();
    player->splineComputer = road;
    player->initFacingOrder = asset.initFacingOrder;
    GameSession::setTimeScale(3);  // 2.52 road units a second
    Enemy* enemy = player->spawnEnemy({EnemyRank::Normal, 1, 100});
    ASSERT_NE(enemy, nullptr);
    auto* sorting = enemy->owner()->getComponent<engine::SortingGroup>();
    EXPECT_EQ(enemy->enemyModel->currentFaceDirection(), FaceDirection::Right);
    EXPECT_EQ(sorting->sortingOrder(), 20);
    EXPECT_LT(line->sortKey(), enemy->enemyModel->owner()->getComponent<engine::SkeletonAnimation>()->sortKey());
    // At 2.52 units a second the enemy is still on the first side, which is 4 long.
    step(120);  // 1 s: along the near side, far from the zone
    EXPECT_EQ(enemy->enemyModel->currentFaceDirection(), FaceDirection::Right);
    // Five seconds in all cover about 12.6 units, while the far corner lies about 8 along the
    // road.
    step(480);  // 4 s more: round the far corner and into the zone
    EXPECT_EQ(enemy->enemyModel->currentFaceDirection(), FaceDirection::Left);
    // The model faces right by default, so facing left is shown by mirroring it on x.
    EXPECT_FLOAT_EQ(enemy->enemyModel->owner()->localScale().x, -1);
    EXPECT_EQ(sorting->sortingOrder(), 10);
}

TEST_F(StageRoadTest, HitPointCurveFromItsKeys) {
    HpCurveAsset asset;
    // The slopes that face each other, out of the first key and into the second, are both 1; the
    // outer ones are 0.
    asset.listKey = {{0, 0, 0, 1}, {1, 1, 1, 0}};
    const engine::KeyframeCurve curve = StageRoad::makeCurve(asset);
    EXPECT_FLOAT_EQ(curve.evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.evaluate(1), 1);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-5f);  // slopes of 1 at both ends: a straight line
}

}  // namespace
}  // namespace Quorin

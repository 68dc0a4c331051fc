/*
 * Steps the battle's scene objects frame by frame and checks how they move: the map's scale-in
 * before round 1, its shake, and rotors that follow the battle speed. The tests build their
 * objects by hand, give a director its stage asset where one takes part, then advance whole frames
 * through stepSeconds and read the transforms. Game speed is static state shared with other tests,
 * so teardown sets it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/SceneObject.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/ListProjectileRotor.h"
#include "Game/Bastovar/StageMap.h"
#include "Helper/GameSession.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

class BattleSceneObjectsTest : public HubTest {
protected:
    void TearDown() override {
        GameSession::setTimeScale(1);
        HubTest::TearDown();
    }
    // Rounds to the nearest whole frame; without the 0.5 the cast would cut a quotient such as
    // 9.9999 to 9.
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
};

TEST_F(BattleSceneObjectsTest, TheMapScalesInAfterItsDelayAndTheRoundsWaitForIt) {
    auto stage = std::make_shared<StageAsset>();
    stage->totalRounds = 3;
    stage->bossRoundId = 3;
    SceneObject* battle = SceneObject::create("Battle").get();
    battle->setActive(false);
    auto* director = battle->addComponent<GcBastovar>();
    director->stageMap = SceneObject::create("Map", battle)->addComponent<StageMap>();
    director->stageMap->scaleInFrom = 1.2f;
    battle->setActive(true);
    director->setStageAsset(stage);
    SceneObject* map = director->stageMap->owner();
    stepSeconds(0.1);  // the opening's 0.1 s: the scale-in starts
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(map->localScale().x, 1.2f) << "0.3 s delay";
    // Running total 1.41 s: the scale-in began at 0.1 s and takes 1.3 s with its delay, so it is
    // over at 1.4 s. The 1 s wait then ends at 2.4 s, and the next step reaches 2.51 s.
    stepSeconds(1.06);
    EXPECT_FLOAT_EQ(map->localScale().x, 1) << "1.3 s after the scale-in began";
    EXPECT_EQ(director->roundId(), 0) << "the clock waits 1 s after the scale-in";
    stepSeconds(1.1);
    EXPECT_EQ(director->roundId(), 1);
}

TEST_F(BattleSceneObjectsTest, ALostBattleShakesTheMapAndASecondShakeRestartsFromRest) {
    SceneObject* o = SceneObject::create("Map").get();
    auto* map = o->addComponent<StageMap>();
    o->setLocalPosition({1, 2, 0});
    map->shakeMedium();
    stepSeconds(0.3);
    EXPECT_NE(o->localPosition().x, 1.0f);
    // The first shake has already moved the map. If the second took that displaced position as its
    // rest, the map would not end at exactly (1, 2) below.
    map->shakeHeavy();  // kills the running one first
    stepSeconds(0.75);
    const engine::Vector3 mid = o->localPosition();
    EXPECT_LE(std::hypot(mid.x - 1, mid.y - 2), 0.04f);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(o->localPosition().x, 1);
    EXPECT_FLOAT_EQ(o->localPosition().y, 2);
}

TEST_F(BattleSceneObjectsTest, RotorsTurnOnTheBattleClock) {
    auto stage = std::make_shared<StageAsset>();
    stage->totalRounds = 100;
    stage->bossRoundId = 100;
    SceneObject* battle = SceneObject::create("Battle").get();
    auto* director = battle->addComponent<GcBastovar>();
    director->setStageAsset(stage);
    // The opening sets the game speed back to 1, so it has to be over before a case sets its own.
    stepSeconds(1.2);
    SceneObject* o = SceneObject::create("Projectile").get();
    o->setActive(false);
    SceneObject* part = SceneObject::create("Blade", o).get();
    o->addComponent<ListProjectileRotor>()->listRotor.push_back({part, {0, 0, 90}});
    o->setActive(true);
    struct Case {
        float speed;
        bool paused;
        float degrees;  // after 1 s of engine time
    };
    for (const Case c : {Case{1, false, 90}, Case{2, false, 180}, Case{1, true, 0}}) {
        part->setLocalAngle(0);
        GameSession::setTimeScale(c.speed);
        if (c.paused) director->pause();
        stepSeconds(1);
        float angle = part->localAngle();
        // A half turn can read as about -180, which becomes 180 here; the limit of -1 leaves a
        // tiny negative angle near 0 as it is.
        if (angle < -1) angle += 360;
        EXPECT_NEAR(angle, c.degrees, 1.5f) << c.speed << " " << c.paused;
        if (c.paused) director->resume();
    }
}

}  // namespace
}  // namespace Quorin::test

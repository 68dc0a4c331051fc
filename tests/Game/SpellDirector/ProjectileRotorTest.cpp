/*
 * Checks that a rotor turns a shot's picture with battle time, leaves its flight alone and
 * respects the chosen rotation space. One test spins a real axe through the template; the other
 * puts a rotor on a bare object under a tipped parent, where the two spaces give different
 * results.
 */
#include "Game/SpellDirector/ProjectileRotor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Quaternion.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class ProjectileRotorTest : public SpellTestBench {};

// Moves angles below -1 up by a full turn, so -90 reads as 270, while a tiny negative from
// rounding stays near 0 and does not jump to almost 360.
float angleOf(const engine::SceneObject& o) {
    float a = o.localAngle();
    return a < -1 ? a + 360 : a;
}

TEST_F(ProjectileRotorTest, ASpinningAxeTurnsItsPictureByTheBattleStepWhileItsFlightKeepsItsCourse) {
    SpellTemplateAsset tmpl;
    tmpl.spinDegrees = 90;
    SpellDirector* axe = learn(spell(SpellId::Axe, stat(1)), 1, tmpl);
    enemyAt({0, 4, 0});
    battleStep();
    const auto shots = activeShots(axe->projectilePooler.get());
    ASSERT_EQ(shots.size(), 1u);
    // The spin is applied to this inner object; the shot's own object has to keep its angle.
    engine::SceneObject* body = shots[0]->scaler.get();
    ASSERT_NE(body, nullptr);
    engine::SceneObject* shot = shots[0]->owner();
    const float before = angleOf(*body);
    const engine::Vector3 start = shot->position();
    battleSteps(5);  // 0.5 s of battle time
    // 90 degrees a second for 0.5 s.
    EXPECT_NEAR(angleOf(*body) - before, 45, 0.1f);
    EXPECT_NEAR(shot->localAngle(), 0, 0.001f) << "the shot itself does not turn";
    const engine::Vector3 moved = shot->position() - start;
    EXPECT_NEAR(moved.x, 0, 0.001f) << "it still flies at its target";
    EXPECT_GT(moved.y, 0);
    // A step of 0 (the battle held) turns nothing.
    const float held = angleOf(*body);
    battleStep(0);
    EXPECT_FLOAT_EQ(angleOf(*body), held);
}

TEST_F(ProjectileRotorTest, SelfSpaceTurnsAboutTheObjectsOwnAxisWorldSpaceAboutTheWorlds) {
    struct Case {
        RotationSpace space;
        engine::Vector3 right;  // the rotor's right axis in the world after a quarter turn
    };
    // Under a parent tipped a quarter turn about x, the object's own z axis is the world's -y.
    for (const Case c : {Case{RotationSpace::Self, {0, 0, 1}}, Case{RotationSpace::World, {0, 1, 0}}}) {
        engine::SceneObject* parent = engine::SceneObject::create("Tipped").get();
        // This tilt takes the local y axis to the world's z. A quarter turn about the object's own
        // z therefore carries its right axis to (0, 0, 1), while one about the world's z carries
        // it to (0, 1, 0).
        parent->setLocalRotation(engine::Quaternion::euler(90, 0, 0));
        engine::SceneObject* o = engine::SceneObject::create("Picture", parent).get();
        auto* rotor = o->addComponent<ProjectileRotor>();
        rotor->rotationSpace = c.space;
        rotor->rotateVector = {0, 0, 90};
        // A whole second at 90 degrees a second gives the quarter turn.
        battleStep(1);
        const engine::Vector3 right = o->rotation() * engine::Vector3{1, 0, 0};
        EXPECT_NEAR(right.x, c.right.x, 0.001f) << static_cast<int>(c.space);
        EXPECT_NEAR(right.y, c.right.y, 0.001f) << static_cast<int>(c.space);
        EXPECT_NEAR(right.z, c.right.z, 0.001f) << static_cast<int>(c.space);
        engine::SceneObject::destroy(parent);
    }
}

}  // namespace
}  // namespace Quorin::test

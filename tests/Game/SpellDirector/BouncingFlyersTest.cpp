/*
 * Checks how bouncing shots turn at walls and enemies, and which awakened ones freeze. The fixture
 * boxes the shooting point in with four walls, and a helper launches a bubble and then overwrites
 * its place and heading, so each test starts from a known state. The bubble remembers the wall it
 * last bounced off: that stops a second flip while it is still beyond the wall, and an enemy
 * bounce clears it.
 */
#include "Game/SpellDirector/BouncingFlyers.h"

#include <gtest/gtest.h>

#include "Game/Bastovar/ReflectionWallHolder.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

// Walls 1 unit above, 4 below and 4 to each side of the shooting point.
class BouncingFlyersTest : public SpellTestBench {
protected:
    // Virtual, so a test that calls SetUp again for a new case gets fresh walls along with the
    // fresh bench.
    void SetUp() override {
        SpellTestBench::SetUp();
        auto* holder = engine::SceneObject::create("Walls")->addComponent<ReflectionWallHolder>();
        // Walls are children of the holder, placed relative to it, and each normal points into the
        // box.
        auto wall = [holder](engine::Vector3 at, engine::Vector3 normal) {
            auto* w = engine::SceneObject::create("Wall", holder->owner())->addComponent<ReflectionWall>();
            w->owner()->setLocalPosition(at);
            w->reflectionNormal = normal;
            return w;
        };
        holder->top = wall({0, 1, 0}, {0, -1, 0});
        holder->bottom = wall({0, -4, 0}, {0, 1, 0});
        holder->left = wall({-4, 0, 0}, {1, 0, 0});
        holder->right = wall({4, 0, 0}, {-1, 0, 0});
    }

    // A bubble out of the director, put at `at` heading `heading`.
    BubbleProjectile* bubbleAt(engine::Vector3 at, engine::Vector3 heading) {
        SpellStat s = stat(1);
        // Lets the bubble live on after touching an enemy, which the enemy bounce test needs.
        s.penetration = -1;
        SpellDirector* d = learn(spell(SpellId::Bubble, s));
        battleStep();
        auto* b = dynamic_cast<BubbleProjectile*>(activeShots(d->projectilePooler.get()).front());
        b->owner()->setPosition(at);
        b->changeDirection(heading, nullptr);
        return b;
    }
};

void expectDirection(const ProjectileModel& p, engine::Vector3 d) {
    EXPECT_NEAR(p.direction().x, d.x, 1e-5f);
    EXPECT_NEAR(p.direction().y, d.y, 1e-5f);
}

TEST_F(BouncingFlyersTest, BeyondAWallABubbleKeepsTheOneReflectedDirection) {
    // Starts one unit beyond the top wall and still climbing. Reflecting (0.6, 0.8) about the
    // normal (0, -1) negates y alone, giving (0.6, -0.8).
    BubbleProjectile* b = bubbleAt({0, 2, 0}, {0.6f, 0.8f, 0});
    battleStep();
    expectDirection(*b, {0.6f, -0.8f, 0});
    ASSERT_NE(b->lastWall(), nullptr);
    battleStep();  // still above the wall: the same direction, not flipped back
    EXPECT_GT(b->owner()->position().y, 1);
    expectDirection(*b, {0.6f, -0.8f, 0});
}

TEST_F(BouncingFlyersTest, AnEnemyBounceForgetsTheLastWall) {
    BubbleProjectile* b = bubbleAt({0, 2, 0}, {0.6f, 0.8f, 0});
    battleStep();
    const engine::Vector3 at = b->owner()->position();
    // An enemy's centre is 0.3 above its position, so this centre lies level with the bubble, 0.4
    // to its right.
    Enemy* e = enemyAt({at.x + 0.4f, at.y - 0.3f, 0});
    // Runs physics alone, so the bounce is seen before another battle step can reflect the bubble
    // off the wall again.
    engine::Physics2D::step();  // the contact
    EXPECT_EQ(hits(e), 1);
    EXPECT_EQ(b->lastWall(), nullptr);
    const engine::Vector3 bounced = b->direction();
    EXPECT_LT(bounced.x, 0);  // off an enemy to its right
    battleStep();  // still above the wall: reflects the direction it has now
    // With the wall forgotten, the top wall reflects once more and turns only y.
    expectDirection(*b, {bounced.x, -bounced.y, 0});
}

TEST_F(BouncingFlyersTest, OnlyThePlainAwakenedBubbleFreezes) {
    const std::pair<SpellId, bool> cases[] = {
        {SpellId::Bubble, true}, {SpellId::EvilBubble, false}, {SpellId::EvilSpirit, false}};
    for (const auto& [id, freezes] : cases) {
        SCOPED_TRACE(std::string(toString(id)));
        TearDown();
        SetUp();
        // Puts the enemy's centre at the origin, where the shots start, so contact comes within
        // the two steps below.
        Enemy* e = enemyAt({0, -0.3f, 0});
        auto asset = spell(id, stat(1), 1);
        for (auto& u : asset->listUpgradeAsset) u.value2 = 1;  // freeze for 1 s
        learn(asset, 6);
        battleSteps(2);
        ASSERT_EQ(hits(e), 1);
        EXPECT_EQ(e->effects()->isEffectActivating(EffectType::Freeze), freezes);
    }
}

}  // namespace
}  // namespace Quorin::test

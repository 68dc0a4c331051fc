/*
 * Spawns and kills one enemy and checks that a portal, a death effect and a coin appear in the
 * right places and vanish by themselves. Each of the three components gets a pool of its own, so
 * an active copy in a pool shows which component reacted. The templates are made first, then the
 * battle scene with the pools that copy them, and the test finds the visible copies through
 * shown().
 */
#include "Meta/MetaEnemyDie.h"

#include <gtest/gtest.h>

#include "Engine/ParticleEffect.h"
#include "Framework/Ui/FloatVfx.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/TimedParticle.h"
#include "Meta/MetaEnemySpawningPortal.h"
#include "Meta/MetaVfxFloatingCoin.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

// The spawn portal, the death effect and the floating coin, each from its pool at the enemy.
class MetaEnemyDieTest : public BattleHudTest {
protected:
    static ObjectPoolerInactive* pool(SceneObject& root, const char* name, SceneObject* original) {
        // The pool copies whatever original it is given, so one helper serves both the particle
        // templates and the coin.
        auto* p = SceneObject::create(name, &root)->addComponent<ObjectPoolerInactive>();
        p->templateObject = original;
        return p;
    }
    static SceneObject* effectTemplate(const char* name) {
        SceneObject* t = SceneObject::create(name).get();
        // Deactivated before the particle is added, because playOnEnable would otherwise start the
        // effect on the template itself; a copy starts playing when the pool activates it.
        t->setActive(false);
        auto* particle = t->addComponent<engine::ParticleEffect>();
        // Half a second, so the effect has ended well within the 1.1 s the test waits.
        particle->duration = 0.5f;
        particle->playOnEnable = true;
        particle->deactivateAtEnd = true;
        t->addComponent<TimedParticle>()->listParticle = {particle};
        return t;
    }
    void SetUp() override {
        BattleHudTest::SetUp();
        SceneObject* portal = effectTemplate("Portal");
        SceneObject* die = effectTemplate("Die");
        SceneObject* coin = SceneObject::create("Coin").get();
        coin->setActive(false);
        coin->addComponent<FloatVfx>();
        makeBattle([&](SceneObject& root) {
            portals = pool(root, "Portals", portal);
            deaths = pool(root, "Deaths", die);
            coins = pool(root, "Coins", coin);
            SceneObject::create("Portal", &root)->addComponent<MetaEnemySpawningPortal>()->poolerPortal = portals;
            SceneObject::create("Die", &root)->addComponent<MetaEnemyDie>()->fxPooler = deaths;
            SceneObject::create("Coin", &root)->addComponent<MetaVfxFloatingCoin>()->fxPooler = coins;
        });
        stepSeconds(2);
    }
    // Returns the first active copy, or null when the pool shows nothing. Entries whose object is
    // gone are skipped before activeSelf is asked.
    static SceneObject* shown(ObjectPooler* p) {
        for (const auto& copy : p->pool)
            if (copy && copy->activeSelf()) return copy.get();
        return nullptr;
    }

    ObjectPoolerInactive* portals = nullptr;
    ObjectPoolerInactive* deaths = nullptr;
    ObjectPoolerInactive* coins = nullptr;
};

TEST_F(MetaEnemyDieTest, EffectsShowAtTheEnemyAndHideThemselves) {
    Enemy* enemy = player->spawnEnemy(EnemySpawnStat{EnemyRank::Normal, 1, 10});
    ASSERT_NE(enemy, nullptr);
    SceneObject* portal = shown(portals);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->position(), player->spawningPoint());
    // Moved between the spawn and the death, so the checks below measure against the place where
    // the enemy dies and not where it came in.
    enemy->owner()->setPosition({4, 1, 0});
    enemy->die(player);
    // Looked up without a step in between: both effects have to leave their pools during die().
    SceneObject* death = shown(deaths);
    SceneObject* coin = shown(coins);
    ASSERT_NE(death, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(death->position(), enemy->centerPoint->position());
    // The coin starts at a scattered place, up to kSpreadX to either side of x = 4 and up to
    // kSpreadY around y = 1; the extra 1e-4 takes up float rounding.
    EXPECT_NEAR(coin->position().x, 4, FloatVfx::kSpreadX + 1e-4f);
    EXPECT_NEAR(coin->position().y, 1, FloatVfx::kSpreadY + 1e-4f);
    // Long enough for the coin's one second and for both half-second particle effects.
    stepSeconds(1.1);
    EXPECT_EQ(shown(portals), nullptr);
    EXPECT_EQ(shown(deaths), nullptr);
    EXPECT_EQ(shown(coins), nullptr) << "the coin rose for a second and hid";
}

}  // namespace
}  // namespace Quorin::test

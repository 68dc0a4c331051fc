/*
 * Follows one hit on a spawned enemy to its two displays: the health bar, which appears and hides
 * again, and a damage number drawn from a pool. The number's template and pool are wired up while
 * the battle is built, before the enemy spawns.
 */
#include "Game/Bastovar/UiEnemyHp.h"

#include <gtest/gtest.h>

#include "Engine/Text.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/FloatDamage.h"
#include "Game/Bastovar/FloatDamageDirector.h"
#include "Game/Values/HitDamage.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class UiEnemyHpTest : public BattleHudTest {};

TEST_F(UiEnemyHpTest, AHitShowsTheBarForAMomentAndItsNumberAtTheCentre) {
    FloatDamageDirector* numbers = nullptr;
    SceneObject* numberTemplate = SceneObject::create("Number").get();
    numberTemplate->setActive(false);
    numberTemplate->addComponent<FloatDamage>()->textAmount = numberTemplate->addComponent<engine::Text>();
    makeBattle([&](SceneObject& root) {
        SceneObject* o = SceneObject::create("Numbers", &root).get();
        numbers = o->addComponent<FloatDamageDirector>();
        numbers->pooler = SceneObject::create("Pool", o)->addComponent<ObjectPoolerInactive>();
        numbers->pooler->templateObject = numberTemplate;
    });
    stepSeconds(2);
    Enemy* enemy = player->spawnEnemy(EnemySpawnStat{EnemyRank::Normal, 1, 200});
    ASSERT_NE(enemy, nullptr);
    UiEnemyHp* bar = enemy->uiEnemyHp.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->owner()->activeSelf());
    // Read before the hit and the step, so the number is compared with where the enemy stood when
    // it was struck.
    const engine::Vector3 centre = enemy->centerPoint->position();
    enemy->takeDamage(HitDamage::make(50, SpellClass::Magic));
    step();
    EXPECT_TRUE(bar->owner()->activeSelf());
    // 50 off 200 hit points leaves 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 0.75f);
    EXPECT_EQ(numbers->stackCounter(), 1);
    FloatDamage* shown = numbers->pooler->pool.front()->getComponent<FloatDamage>();
    EXPECT_EQ(shown->textAmount->text, "50");
    EXPECT_FLOAT_EQ(shown->owner()->position().x, centre.x);
    // Longer than the 0.3 s display time, so the bar has hidden again.
    stepSeconds(0.4);
    EXPECT_FALSE(bar->owner()->activeSelf()) << "0.3 s of battle time after the hit";
}

}  // namespace
}  // namespace Quorin::test

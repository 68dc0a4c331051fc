/*
 * Checks which bonus the picked tower adds outside battle, and that the pick and the owned towers
 * survive a restart. The fixture gives six towers the same three values, so a different result
 * comes from the id alone. TowerManager is reached through static pointers that are set only while
 * the fixture's object lives; tests change the pick through them and read the result back with
 * parts(), which flattens a buff to four comparable numbers.
 */
#include "Helper/TowerManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/SceneObject.h"
#include "Meta/MetaTower.h"
#include "Popup/PopupTemplates.h"
#include "Popup/PopupTower.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

std::shared_ptr<TowerAsset> tower(std::int32_t id, std::vector<float> values) {
    auto t = std::make_shared<TowerAsset>();
    t->id = id;
    t->effect.content = "Coins {0}, attack {1}, cooldown {2}";
    for (float v : values) t->effect.listValue.emplace_back(v, false);
    return t;
}

// The parts a tower can touch.
struct TowerBuff {
    std::int32_t startCoins;
    float coinGainRate, flatAttack, cooldown;
    // Floats are compared exactly, so an expected value must be the same float literal that went
    // into the content.
    bool operator==(const TowerBuff&) const = default;
};

TowerBuff parts(const OutOfBattleBuffs& b) {
    // The order must follow the fields of TowerBuff, since the braces fill them by position.
    return {b.startCoinBuff().value(), b.startCoinBuff().acquisitionBuff(), b.heroAttack().value(),
            b.spellStat().stat().cooldown};
}

void PrintTo(const TowerBuff& b, std::ostream* os) {
    *os << "{coins " << b.startCoins << ", gain " << b.coinGainRate << ", attack " << b.flatAttack << ", cooldown "
        << b.cooldown << "}";
}

class TowerManagerTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The fractions tell whole-number parts from the rest: start coins turn 10.9 into 10 and
        // attack turns 20.5 into 20, while coin gain and cooldown keep theirs.
        for (std::int32_t id = 1; id <= 6; ++id) registry.listTower.push_back(tower(id, {10.9f, 20.5f, 0.25f}));
        startTowers();
    }
    // A new store object on the file, started as start-up starts it.
    void startTowers() {
        // The old manager goes first, so two never exist at once and its end cannot clear pointers
        // the new one has set.
        towers.reset();
        towers = std::make_unique<TowerManager>();
        towers->init();
        towers->lateInit();
    }

    // Declared before towers, so it is destroyed after the manager. Tests edit it in place, and
    // the next buildTowerBuff() sees the edit.
    PersistenceAsset registry;
    std::unique_ptr<TowerManager> towers;
};

TEST_F(TowerManagerTest, TowerOneIsOwnedAndPickedFromTheStartAndChoicesSurviveARestart) {
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1);
    EXPECT_TRUE(TowerManager::sLevel->isOwned(1));
    EXPECT_FALSE(TowerManager::sLevel->isOwned(2));
    // Only the ownership is stored; the default pick of 1 works without an entry.
    EXPECT_EQ(committed(), (std::map<std::string, std::string>{{"LevelHelper_TowerHelper_1", "1"}}));

    TowerManager::sLevel->setOwned(4);
    TowerManager::sCurrentPick->setId(4);
    restart();
    startTowers();
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 4);
    EXPECT_TRUE(TowerManager::sLevel->isOwned(4));
    EXPECT_TRUE(TowerManager::sLevel->isOwned(1));
    EXPECT_TRUE(TowerManager::sLevel->isReachedMaxLevel(4));  // no levels beyond owned

    towers.reset();  // the shortcuts never dangle
    EXPECT_EQ(TowerManager::sCurrentPick, nullptr);
    EXPECT_EQ(TowerManager::sLevel, nullptr);
    // buildTowerBuff() is static and may be called with no manager alive; it then gives the
    // neutral buff.
    EXPECT_EQ(parts(TowerManager::buildTowerBuff()), (TowerBuff{0, 0, 0, 0}));
}

TEST_F(TowerManagerTest, OnlyThePickedTowerGivesItsBonusOwnedOrNot) {
    const struct {
        std::int32_t id;
        TowerBuff expected;
    } cases[] = {
        {1, {10, 0, 0, 0}},
        {2, {0, 10.9f, 0, 0}},
        {3, {0, 0, 20, -10.9f}},
        {4, {10, 0, 20, 0}},
        {5, {10, 0, 20, -0.25f}},
        {6, {0, 0, 0, 0}},
        {99, {0, 0, 0, 0}},  // no such tower in the content
    };
    for (const auto& c : cases) {
        TowerManager::sCurrentPick->setId(c.id);
        EXPECT_EQ(parts(TowerManager::buildTowerBuff()), c.expected) << "tower " << c.id;
    }

    // A tower whose content lacks values reads them as 0.
    registry.listTower[4]->effect.listValue.resize(1);
    // The loop left the pick at 99. Tower 5 now has one value left: coins still get 10, attack and
    // cooldown get 0.
    TowerManager::sCurrentPick->setId(5);
    EXPECT_EQ(parts(TowerManager::buildTowerBuff()), (TowerBuff{10, 0, 0, 0}));

    registry.listTower[1]->effect.listValue = {ValueFormation(0.1f, true)};
    TowerManager::sCurrentPick->setId(2);
    const OutOfBattleBuffs b = TowerManager::buildTowerBuff();
    EXPECT_EQ(parts(b), (TowerBuff{0, 0.1f, 0, 0}));
    EXPECT_EQ(b.rerollCountBuff().value(), 0);
    EXPECT_TRUE(b.classDamage().mapClassDamage().empty());
}

TEST_F(TowerManagerTest, LookupsAndTheEntrance) {
    // Ids start at 1, so tower 3 sits at index 2.
    EXPECT_EQ(TowerManager::getTowerAsset(3), registry.listTower[2]);
    EXPECT_EQ(TowerManager::getTowerAsset(42), nullptr);
    // The text shows 10.9 in full, although the start coins granted are 10.
    EXPECT_EQ(TowerManager::getStringTowerEffect(*registry.listTower[0]), "Coins 10.9, attack 20.5, cooldown 0.25");

    PopupTemplates::registerAll();
    auto entrance = engine::SceneObject::create("entrance")->addComponent<MetaTower>();
    entrance->onClick();
    EXPECT_TRUE(hub->isAlreadyShown<PopupTower>());
}

}  // namespace
}  // namespace Quorin

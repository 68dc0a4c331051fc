/*
 * Exercises hero ownership, levels, reserve cards, the current pick, stat and cost formulas, chest
 * odds and the paid upgrade against a real preference file. Most state changes go through static
 * shortcuts that work while a HeroManager is alive; the persistence tests then reopen the file,
 * rebuild the store and read back, so they see what was committed and not what memory held.
 * Account experience lives in the static main user, which has to be released before a restart can
 * show its saved value. The developer unlock has its own fixture because the initializer must be
 * live before lateInit runs.
 */
#include "Helper/HeroManager.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/StartupFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/CurrencyStore.h"
#include "Helper/UserProfile.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using engine::PrefStore;

std::shared_ptr<HeroAsset> hero(std::int32_t id, HeroGrade grade) {
    auto h = std::make_shared<HeroAsset>();
    h->id = id;
    h->grade = grade;
    h->displayName = "hero " + std::to_string(id);
    return h;
}

// Every test starts from a new store on a file where nothing but the start-up grant of hero 7 has
// happened. Changes made by a test count as saved once they are read after restartHeroes().
class HeroManagerTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The main user is static and would otherwise carry an earlier test's experience into this
        // one.
        UserProfile::releaseMainUser();
        // The list is out of grade order so that the start-up sort has work to do. It holds two
        // Magic heroes to give a random pick a choice, and no Legendary one so that an empty grade
        // can be tried. It must be filled before the store starts.
        registry.listHero = {hero(21, HeroGrade::Mythic), hero(7, HeroGrade::Magic), hero(3, HeroGrade::Rare),
                             hero(9, HeroGrade::Magic), hero(12, HeroGrade::Epic)};
        startHeroes();
    }
    // New store objects on the file, started as start-up starts them.
    void startHeroes() {
        // The old store goes first because its destruction clears the static shortcuts. With a
        // plain assignment the old destructor would run after the new constructor.
        heroes.reset();
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        heroes->lateInit();
    }
    void TearDown() override {
        UserProfile::releaseMainUser();
        StoreTest::TearDown();
    }
    // Acts as an app restart. The file is reopened first, then the cached user is dropped and the
    // store rebuilt, so later reads come from what was committed.
    void restartHeroes() {
        restart();
        UserProfile::releaseMainUser();
        startHeroes();
    }
    // Loads the main user if needed. After restartHeroes() has released it, the value returned is
    // the saved one.
    static std::int64_t accountXp() {
        UserProfile::initMainUser();
        return UserProfile::mainUser()->xp;
    }
    // Level 0 stands for a hero that is not owned. Both helpers read through the static shortcuts,
    // so they need a live store.
    static std::int32_t level(std::int32_t id) { return HeroManager::sLevel->getLevel(id); }
    static std::int32_t cards(std::int32_t id) { return HeroManager::sReserveCard->getReservedCards(id); }

    // Declared before the store so that it is destroyed after it.
    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
};

TEST_F(HeroManagerTest, AFreshInstallOwnsAndPicksHeroSevenOnly) {
    EXPECT_EQ(HeroManager::sCurrentPick->currentId, 7);
    for (const auto& h : registry.listHero) EXPECT_EQ(level(h->id), h->id == 7 ? 1 : 0) << h->id;
    // The whole file is compared, not just one key. The pick of 7 must therefore come from a
    // default, since a saved CurrentPick_HeroHelper entry would fail here.
    EXPECT_EQ(committed(), (std::map<std::string, std::string>{{"LevelHelper_HeroHelper_7", "1"}}));

    // Sorted by grade in place; the records stay the same objects.
    std::vector<HeroGrade> grades;
    for (const auto& h : registry.listHero) grades.push_back(h->grade);
    EXPECT_TRUE(std::is_sorted(grades.begin(), grades.end()));
    // Comparing pointers shows that the lookup returns the registry's own record, not a copy.
    EXPECT_EQ(HeroManager::getHeroAsset(12), registry.getHero(12));
    EXPECT_EQ(HeroManager::getHeroAsset(99), nullptr);

    // A later start finds hero 7 owned and leaves its level alone.
    HeroManager::sLevel->setLevel(7, 5);
    restartHeroes();
    EXPECT_EQ(level(7), 5);
}

TEST_F(HeroManagerTest, LevelsCardsAndThePickSurviveARestart) {
    HeroManager::sReserveCard->updateReservedCard(3, 4);  // owns hero 3, keeps 3 cards
    // Hero 7 is owned since start-up, so no card is used up for ownership and both are kept.
    HeroManager::sReserveCard->updateReservedCard(7, 2);
    HeroManager::sLevel->upgrade(3);
    HeroManager::sCurrentPick->setId(3);
    restartHeroes();
    EXPECT_EQ(level(3), 2);
    EXPECT_EQ(cards(3), 3);
    EXPECT_EQ(cards(7), 2);
    EXPECT_EQ(HeroManager::sCurrentPick->currentId, 3);
    const auto saved = committed();
    // Key names are checked literally, double underscore included, because a renamed key would
    // make existing saves read as empty.
    EXPECT_EQ(saved.at("ReservedCard__3"), "3");
    EXPECT_EQ(saved.at("CurrentPick_HeroHelper"), "3");
    EXPECT_EQ(saved.at("LevelHelper_HeroHelper_3"), "2");
}

TEST_F(HeroManagerTest, StatsGrowPerLevelInSinglePrecision) {
    struct Case {
        HeroGrade grade;
        std::int32_t level;
        HeroStat stat;
    };
    // Level 1 gives the base and each further level adds a fixed step per grade. Magic attack is
    // 125 + 14 * 19 = 391 at level 20, and its reroll count is 2 + 0.19 * 19 = 5.61. Common and
    // None have no stats at the levels tried.
    const Case cases[] = {
        {HeroGrade::Magic, 1, {125, 0.04f, 0.35f, 35, 2}},
        {HeroGrade::Rare, 1, {150, 0.05f, 0.40f, 40, 2}},
        {HeroGrade::Epic, 1, {175, 0.06f, 0.45f, 45, 2}},
        {HeroGrade::Legendary, 1, {200, 0.07f, 0.50f, 50, 2}},
        {HeroGrade::Mythic, 1, {270, 0.08f, 0.60f, 60, 3}},
        // Single precision: in double, rounded once at the end, the reroll count would be 5.61000013.
        {HeroGrade::Magic, 20, {391, 0.0780000016f, 0.539999962f, 54, 5.60999966f}},
        {HeroGrade::Rare, 6, {230, 0.0600000024f, 0.474999994f, 45, 2.95000005f}},
        {HeroGrade::Legendary, 2, {220, 0.0719999969f, 0.75f, 51, 2.19000006f}},
        {HeroGrade::Mythic, 20, {840, 0.118000001f, 6.30000019f, 79, 6.60999966f}},
        {HeroGrade::Common, 5, {}},
        {HeroGrade::None, 1, {}},
    };
    for (const Case& c : cases) {
        const HeroStat s = HeroManager::getHeroStat(c.grade, c.level);
        SCOPED_TRACE(std::string(toString(c.grade)) + " " + std::to_string(c.level));
        // Exact comparison is intended for the float fields too. A tolerant one would accept
        // results computed in double, which differ in the last digits.
        EXPECT_EQ(s.attack, c.stat.attack);
        EXPECT_EQ(s.critRate, c.stat.critRate);
        EXPECT_EQ(s.critDamage, c.stat.critDamage);
        EXPECT_EQ(s.startCoin, c.stat.startCoin);
        EXPECT_EQ(s.rerollCount, c.stat.rerollCount);
    }
    // A hero's stats follow its current level.
    HeroManager::sLevel->setLevel(21, 20);
    EXPECT_EQ(HeroManager::getHeroStat(*registry.getHero(21)), HeroManager::getHeroStat(HeroGrade::Mythic, 20));
    // Hero 12 is not owned, so its stats are those of level 0.
    EXPECT_EQ(HeroManager::getHeroStat(*registry.getHero(12)), HeroManager::getHeroStat(HeroGrade::Epic, 0));
}

TEST_F(HeroManagerTest, UpgradeCostsByGradeAndLevel) {
    struct Case {
        HeroGrade grade;
        std::int32_t level, cards, gold;
    };
    // Cards are a per-grade count times the level, and gold is a per-grade base times the level
    // plus one. Epic at level 10 costs 3 * 10 = 30 cards and 1500 * 11 = 16500 gold. The card
    // count falls as the grade rises, from 7 for None to 1 for Mythic.
    const Case cases[] = {
        {HeroGrade::Magic, 1, 5, 1500},       {HeroGrade::Rare, 1, 4, 2000},
        {HeroGrade::Epic, 10, 30, 16500},     {HeroGrade::Legendary, 5, 10, 12000},
        {HeroGrade::Mythic, 19, 19, 50000},   {HeroGrade::Common, 1, 6, 1000},
        {HeroGrade::Common, 3, 18, 2000},     {HeroGrade::None, 1, 7, 1000},
        // A damaged level saturates instead of wrapping.
        {HeroGrade::Mythic, 2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroManager::getUpgradeCardCost(c.grade, c.level), c.cards) << toString(c.grade) << c.level;
        EXPECT_EQ(HeroManager::getUpgradeGoldCost(c.grade, c.level), c.gold) << toString(c.grade) << c.level;
    }
    // The overload taking a hero reads the stored level: Magic at level 4 costs 5 * 4 = 20 cards.
    HeroManager::sLevel->setLevel(9, 4);
    EXPECT_EQ(HeroManager::getUpgradeCardCost(*registry.getHero(9)), 20);

    EXPECT_EQ(HeroManager::getQualityGradeName(HeroGrade::Mythic), "Mythic");
    EXPECT_EQ(HeroManager::getQualityGradeName(HeroGrade::Common), "Common");
    EXPECT_EQ(HeroManager::getQualityGradeName(HeroGrade::None), "None");
    EXPECT_TRUE(HeroManager::isSignInRewardPlayer(21));
    EXPECT_FALSE(HeroManager::isSignInRewardPlayer(7));
}

TEST_F(HeroManagerTest, ChestTablesDrawGradesByTheirWeights) {
    using G = HeroGrade;
    // Weights are relative and need not add up to 100. These total 100.8, while the normal chest
    // totals 70, which makes Magic there 50 / 70, about 71 percent.
    test::expectDraws(HeroManager::specialChestGradeRate(),
                {{G::Magic, 50}, {G::Rare, 30}, {G::Epic, 16}, {G::Legendary, 3.2f}, {G::Mythic, 1.6f}});
    test::expectDraws(HeroManager::premiumChestGradeRate(), {{G::Magic, 74.4f}, {G::Rare, 18}, {G::Epic, 6}, {G::Legendary, 1.6f}});
    test::expectDraws(HeroManager::normalChestGradeRate(), {{G::Magic, 50}, {G::Rare, 18}, {G::Epic, 2}});
}

TEST_F(HeroManagerTest, ARandomHeroOfAGradeIsDrawnAmongThatGradeOnly) {
    // The Magic heroes in registry order (the start-up sort may have swapped them).
    std::vector<std::int32_t> magic;
    for (const auto& h : registry.listHero)
        if (h->grade == HeroGrade::Magic) magic.push_back(h->id);
    ASSERT_EQ(magic.size(), 2u);
    // The scripted integer is the index among the heroes of the grade, so 1 selects the second
    // Magic hero.
    engine::Random::scriptInts({1});
    EXPECT_EQ(HeroManager::getRandomHeroIdFromGrade(HeroGrade::Magic), magic[1]);
    engine::Random::scriptInts({0});
    EXPECT_EQ(HeroManager::getRandomHeroIdFromGrade(HeroGrade::Mythic), 21);
    // No Legendary hero is registered. The result is then 0, meaning no hero, and the random
    // source is not touched, so an empty grade does not shift later draws.
    engine::Random::resetDrawCount();
    EXPECT_EQ(HeroManager::getRandomHeroIdFromGrade(HeroGrade::Legendary), 0);
    EXPECT_EQ(engine::Random::drawCount(), 0u);
}

TEST_F(HeroManagerTest, AnUpgradeSpendsGoldAndCardsAndRaisesTheLevelTogether) {
    const HeroAsset& magic = *registry.getHero(7);
    HeroManager::sReserveCard->updateReservedCard(7, 6);
    // A Magic upgrade from level 1 costs 1500 gold and 5 cards, which leaves 100 gold and 1 card.
    GoldCurrency::setValue(1600, true);
    // Starts at a value the upgrade never reports, so the check proves that the output was
    // written.
    std::int32_t xp = -1;
    EXPECT_EQ(HeroManager::upgradeHero(magic, &xp), UpgradeResult::Upgraded);
    EXPECT_EQ(xp, 15);
    restartHeroes();
    EXPECT_EQ(level(7), 2);
    EXPECT_EQ(cards(7), 1);
    EXPECT_EQ(GoldCurrency::value(), 100);
    EXPECT_EQ(accountXp(), 15);
}

TEST_F(HeroManagerTest, AnUpgradeThatCannotBePaidChangesNothing) {
    struct Case {
        const char* name;
        std::int32_t heroId, level, cards, gold;
        UpgradeResult result;
        std::size_t toasts;
    };
    // Each row breaks one condition and meets the others. Magic at level 2 costs 10 cards and 2250
    // gold, so 9 cards or 2249 gold is one short. Lack of gold is the one refusal that shows a
    // toast.
    const Case cases[] = {
        {"not owned", 3, 0, 10, 5000, UpgradeResult::NotOwned, 0},
        {"at the top level", 7, 20, 1000, 1000000, UpgradeResult::MaxLevel, 0},
        {"a card short", 7, 2, 9, 5000, UpgradeResult::NotEnoughCards, 0},
        {"gold short", 7, 2, 10, 2249, UpgradeResult::NotEnoughGold, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearToasts();
        HeroManager::sLevel->setLevel(c.heroId, c.level);
        // The count is written straight to its key, because updateReservedCard would make hero 3
        // owned and use up one of the cards.
        PrefStore::setInt(HeroManager::sReserveCard->mPrefKey().itemKey(c.heroId), c.cards);
        GoldCurrency::setValue(c.gold, true);
        std::int32_t xp = -1;
        EXPECT_EQ(HeroManager::upgradeHero(*registry.getHero(c.heroId), &xp), c.result);
        // A refused upgrade still writes the output, as 0, so a caller never reads a stale amount.
        EXPECT_EQ(xp, 0);
        EXPECT_EQ(toasts().size(), c.toasts);
        restartHeroes();
        EXPECT_EQ(level(c.heroId), c.level);
        EXPECT_EQ(cards(c.heroId), c.cards);
        EXPECT_EQ(GoldCurrency::value(), c.gold);
        EXPECT_EQ(accountXp(), 0);
    }
}

// The app dies right after the gold is spent (the gold counters' redraw is the first thing after
// it): the file keeps the gold, the cards and the level as they were.
TEST_F(HeroManagerTest, AnUpgradeCutShortKeepsAllOfItOrNone) {
    HeroManager::sReserveCard->updateReservedCard(7, 6);
    GoldCurrency::setValue(1600, true);
    // Closing the store inside the redraw callback stands in for the app's death: whatever the
    // upgrade writes afterwards cannot reach the file.
    GoldCurrency::refreshCounters = [] { PrefStore::close(); };
    // The result is still Upgraded, so it does not tell whether the change reached the file. The
    // experience output is optional and left out here.
    EXPECT_EQ(HeroManager::upgradeHero(*registry.getHero(7)), UpgradeResult::Upgraded);
    restartHeroes();
    EXPECT_EQ(level(7), 1);
    EXPECT_EQ(cards(7), 6);
    EXPECT_EQ(GoldCurrency::value(), 1600);
}

// The file refuses the account experience, the last thing the upgrade writes: nothing of it is kept.
TEST_F(HeroManagerTest, AnUpgradeWhoseExperienceCannotBeSavedKeepsNothing) {
    HeroManager::sReserveCard->updateReservedCard(7, 6);
    GoldCurrency::setValue(1600, true);
    {
        // One refused key out of all those the upgrade writes must be enough to undo gold, cards
        // and level as well. The inner block lifts the refusal before the restart, so the reads
        // below work on a normal file.
        test::RefusedKey refused(store.file(), std::string(UserProfile::kXpKey) + PrefsIntArray::kHighSuffix);
        EXPECT_EQ(HeroManager::upgradeHero(*registry.getHero(7)), UpgradeResult::Upgraded);
    }
    restartHeroes();
    EXPECT_EQ(level(7), 1);
    EXPECT_EQ(cards(7), 6);
    EXPECT_EQ(GoldCurrency::value(), 1600);
    EXPECT_EQ(accountXp(), 0);
}

TEST_F(HeroManagerTest, AStoreGoneClearsItsShortcuts) {
    heroes.reset();
    EXPECT_EQ(HeroManager::sLevel, nullptr);
    EXPECT_EQ(HeroManager::sReserveCard, nullptr);
    EXPECT_EQ(HeroManager::sCurrentPick, nullptr);
    // The static functions must cope with cleared shortcuts: with no store to ask, a hero counts
    // as not owned and its stats are those of level 0.
    EXPECT_EQ(HeroManager::upgradeHero(*registry.getHero(7)), UpgradeResult::NotOwned);
    EXPECT_EQ(HeroManager::getHeroStat(*registry.getHero(7)), HeroManager::getHeroStat(HeroGrade::Magic, 0));
}

// The developer switch is read from the live initializer during lateInit.
class HeroUnlockTest : public test::StartupSettingsTest {
protected:
    test::TempPrefStore store;
};

TEST_F(HeroUnlockTest, UnlockAllHeroesOwnsEveryHeroNotOwnedInOneCommit) {
    PersistenceAsset registry;
    registry.listHero = {hero(7, HeroGrade::Magic), hero(3, HeroGrade::Rare), hero(5, HeroGrade::Epic)};
    auto object = engine::SceneObject::create("init");
    // The object stays inactive until the switch is set, so the initializer goes live with
    // unlockAllHeroes already true.
    object->setActive(false);
    auto* initScript = object->addComponent<InitScript>(InitScript::StartupPlan{});
    initScript->unlockAllHeroes = true;
    object->setActive(true);
    ASSERT_EQ(InitScript::instance(), initScript);

    // Hero 5 is owned before the start. Granting it again would reset it to level 1, so the unlock
    // has to skip it.
    PrefStore::setInt("LevelHelper_HeroHelper_5", 4);
    PrefStore::save();
    {
        // Nothing is saved by the test after this point. The levels found after reopening were
        // committed by the store's own start.
        HeroManager heroes;
        heroes.init();
        heroes.lateInit();
    }
    store.reopen();
    const auto saved = test::committedEntries(store.file());
    EXPECT_EQ(saved.at("LevelHelper_HeroHelper_7"), "1");
    EXPECT_EQ(saved.at("LevelHelper_HeroHelper_3"), "1");
    EXPECT_EQ(saved.at("LevelHelper_HeroHelper_5"), "4");
}

}  // namespace
}  // namespace Quorin

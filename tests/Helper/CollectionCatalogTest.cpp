/*
 * Checks how a collection's level follows from the levels of its heroes and relics, and how that
 * level becomes an effect value, a text and finally a share of the combined buffs. Each cell
 * yields a tier, the lowest tier capped at maxLevel is the collection's level, and the value is
 * base plus increment times level. Levels are set through the managers' static stores, and the
 * catalog picks them up on its next call.
 */
#include "Helper/CollectionCatalog.h"

#include <gtest/gtest.h>

#include <memory>

#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

// A cell's tier is 0 below unlockedLevel and otherwise (level - unlockedLevel) / levelRange + 1 in
// whole numbers. With unlock 1 and range 5, levels 1 to 5 are tier 1 and level 6 is tier 2.
CollectionCell cell(RewardType type, std::int32_t id, std::int32_t unlockedLevel, std::int32_t levelRange) {
    CollectionCell c(type, 1, id);
    c.unlockedLevel = unlockedLevel;
    c.levelRange = levelRange;
    return c;
}

// The lower-case displayName differs from the names built out of an item, so a test can tell which
// of the two came back.
std::shared_ptr<CollectionAsset> collection(std::int32_t id, std::vector<CollectionCell> cells, float base,
                                            float increment, std::int32_t maxLevel = 10) {
    auto c = std::make_shared<CollectionAsset>();
    c->id = id;
    c->displayName = "collection " + std::to_string(id);
    c->maxLevel = maxLevel;
    c->listCell = std::move(cells);
    ValueIncrement v;
    v.value = base;
    v.incrementValue = increment;
    c->effectIncrement.listValue = {v};
    return c;
}

// The managers are declared after the registry and are therefore destroyed before the content they
// were started with.
class CollectionCatalogTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The gaps in the ids are used later: no hero 99 exists, and id 3 belongs to a hero but to
        // no relic.
        for (std::int32_t id : {3, 7, 9}) {
            auto h = std::make_shared<HeroAsset>();
            h->id = id;
            h->displayName = "Hero " + std::to_string(id);
            registry.listHero.push_back(h);
        }
        auto r = std::make_shared<RelicAsset>();
        r->id = 5;
        r->displayName = "Relic 5";
        registry.listRelic.push_back(r);
        // The managers start only after the content lists are filled, so init can find the heroes
        // and the relic.
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        relics = std::make_unique<RelicManager>();
        relics->init();
        relics->lateInit();
    }
    static void heroLevel(std::int32_t id, std::int32_t level) { HeroManager::sLevel->setLevel(id, level); }

    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
    std::unique_ptr<RelicManager> relics;
};

TEST_F(CollectionCatalogTest, LevelFollowsTheLowestItemAtOnce) {
    const auto pair = collection(1, {cell(RewardType::Hero, 3, 1, 5), cell(RewardType::Hero, 9, 1, 5)}, 10, 2);
    EXPECT_EQ(CollectionCatalog::getCollectionLevel(*pair), 0);  // hero 9 not owned
    EXPECT_EQ(CollectionCatalog::calculateRequiredLevelForCell(pair->listCell[1], 0), 1);

    // For levels 11 and 16 the tiers are 3 and 4, so the collection is at 3. In the last step hero
    // 9 drops to 0 and takes the whole collection back to 0.
    const struct {
        std::int32_t level3, level9, expected;
    } steps[] = {{1, 1, 1}, {6, 10, 2}, {6, 5, 1}, {11, 16, 3}, {20, 20, 4}, {20, 0, 0}};
    for (const auto& s : steps) {
        heroLevel(3, s.level3);
        heroLevel(9, s.level9);
        EXPECT_EQ(CollectionCatalog::getCollectionLevel(*pair), s.expected) << s.level3 << "/" << s.level9;
    }

    heroLevel(9, 1);
    // The level needed to leave collection level n is unlockedLevel + n × levelRange, here 1 + 2 ×
    // 5 = 11.
    EXPECT_EQ(CollectionCatalog::calculateRequiredLevelForCell(pair->listCell[0], 2), 11);
    EXPECT_EQ(CollectionCatalog::calculateRequiredLevelForCell(pair->listCell[1], 0), 1);
    EXPECT_EQ(CollectionCatalog::getCollectionEffectValue(*pair), 10 + 2 * 1);  // tiers 4 and 1: level 1
}

TEST_F(CollectionCatalogTest, TiersRangesAndTheCap) {
    heroLevel(3, 7);
    // Hero 3 is at level 7 throughout. A range of -1 from unlock 5 gives (7 - 5) / -1 + 1 = -1, so
    // the result has no lower limit at 0. The relic cell with id 3 gives 0 because the hero's
    // level does not count for it. In the extreme case the tier exceeds the 32-bit range and is
    // held to maxLevel.
    const struct {
        const char* name;
        std::vector<CollectionCell> cells;
        std::int32_t maxLevel, expected;
    } cases[] = {
        {"below the unlock level", {cell(RewardType::Hero, 3, 8, 2)}, 10, 0},
        {"a range of 0 never steps", {cell(RewardType::Hero, 3, 1, 0)}, 10, 1},
        {"a range of -1 steps backwards", {cell(RewardType::Hero, 3, 5, -1)}, 10, -1},
        {"held to maxLevel", {cell(RewardType::Hero, 3, 1, 1)}, 4, 4},
        {"no cells is at maxLevel", {}, 6, 6},
        {"relic cells read relic levels", {cell(RewardType::Relic, 3, 1, 1)}, 10, 0},
        {"extreme content does not overflow", {cell(RewardType::Hero, 3, -2147483647 - 1, 1)}, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        CollectionAsset a;
        a.maxLevel = c.maxLevel;
        a.listCell = c.cells;
        EXPECT_EQ(CollectionCatalog::getCollectionLevel(a), c.expected) << c.name;
    }

    RelicManager::sLevel->setLevel(5, 3);
    const auto relic = collection(101, {cell(RewardType::Relic, 5, 1, 1)}, 0.1f, 0.05f);
    EXPECT_EQ(CollectionCatalog::getCollectionLevel(*relic), 3);
    EXPECT_FLOAT_EQ(CollectionCatalog::getCollectionEffectValue(*relic), 0.1f + 3 * 0.05f);
}

// Only a collection of one known item is named after that item; with several cells, or an item the
// content lacks, its own displayName is used.
TEST_F(CollectionCatalogTest, NamesAndIncrementTexts) {
    EXPECT_EQ(CollectionCatalog::getCollectionDisplayName(*collection(1, {cell(RewardType::Hero, 7, 1, 1)}, 0, 0)),
              "Hero 7 Collection");
    EXPECT_EQ(CollectionCatalog::getCollectionDisplayName(*collection(2, {cell(RewardType::Relic, 5, 1, 1)}, 0, 0)),
              "Relic 5 Collection");
    EXPECT_EQ(CollectionCatalog::getCollectionDisplayName(
                  *collection(3, {cell(RewardType::Hero, 7, 1, 1), cell(RewardType::Hero, 3, 1, 1)}, 0, 0)),
              "collection 3");
    EXPECT_EQ(CollectionCatalog::getCollectionDisplayName(*collection(4, {cell(RewardType::Hero, 99, 1, 1)}, 0, 0)),
              "collection 4");  // a hero the content lacks

    auto percent = collection(5, {}, 0, 0.05f);
    percent->effectIncrement.listValue[0].isPercentage = true;
    EXPECT_EQ(CollectionCatalog::getStringEffectIncrement(*percent), "+5%");
    EXPECT_EQ(CollectionCatalog::getStringEffectIncrement(*collection(6, {}, 0, 12)), "+12");
    // Without any increment entry the text is empty and the value 0, so the first entry must not
    // be read unchecked.
    CollectionAsset empty;
    EXPECT_EQ(CollectionCatalog::getStringEffectIncrement(empty), "");
    EXPECT_EQ(CollectionCatalog::getCollectionEffectValue(empty), 0);
}

TEST_F(CollectionCatalogTest, EveryCollectionAddsItsValueByIdAlsoAtLevelZero) {
    // Hero 9 is not owned: every collection below is at level 0 and adds its base value.
    const std::vector<CollectionCell> locked{cell(RewardType::Hero, 9, 1, 1)};
    // The increment of 100 is large on purpose: a single level counted by mistake would stand out
    // in every sum.
    auto add = [&](auto& list, std::int32_t id, float base) { list.push_back(collection(id, locked, base, 100)); };
    add(registry.listCollectionHero, 1, 1);
    add(registry.listCollectionHero, 20, 2);
    add(registry.listCollectionHero, 2, 0.1f);
    add(registry.listCollectionHero, 3, 0.2f);
    add(registry.listCollectionHero, 7, 0.3f);
    add(registry.listCollectionHero, 4, 0.01f);
    add(registry.listCollectionHero, 6, 5.9f);
    add(registry.listCollectionHero, 16, 2.5f);
    add(registry.listCollectionHero, 21, 1000);  // no effect
    for (std::int32_t id = 101; id <= 147; ++id) add(registry.listCollectionRelic, id, 0.01f);
    add(registry.listCollectionRelic, 148, 1000);  // no effect
    add(registry.listCollectionCombination, 1003, -0.05f);
    add(registry.listCollectionCombination, 1007, 0.02f);
    add(registry.listCollectionCombination, 1006, 0.4f);
    // The build has to skip an empty entry instead of reading through it.
    registry.listCollectionCombination.push_back(nullptr);  // a hole in the content

    OutOfBattleBuffs b = CollectionCatalog::buildCollectionBuff();
    // Collections 1 and 20 both feed the flat attack: 1 + 2.
    EXPECT_FLOAT_EQ(b.heroAttack().value(), 3);
    EXPECT_FLOAT_EQ(b.classDamage().mapClassDamage().at(SpellClass::Magic), 0.1f);
    EXPECT_FLOAT_EQ(b.classDamage().mapClassDamage().at(SpellClass::Physic), 0.2f);
    EXPECT_FLOAT_EQ(b.classDamage().mapClassDamage().at(SpellClass::Nature), 0.3f + 0.4f);
    // Collection 4 and the 47 relic collections 101 to 147 each add 0.01. The tolerance allows for
    // rounding over 48 float additions.
    EXPECT_NEAR(b.spellStat().stat().critDamage, 0.01f * 48, 1e-5f);
    // Each value is cut to a whole number before it is added: 5.9 and 2.5 give 5 + 2 = 7, whereas
    // cutting the sum 8.4 would give 8.
    EXPECT_EQ(b.startCoinBuff().value(), 5 + 2);
    EXPECT_FLOAT_EQ(b.spellStat().stat().cooldown, -0.05f);
    EXPECT_FLOAT_EQ(b.spellStat().stat().critRate, 0.02f);

    // Owning the hero raises every collection to level 1 on the next build.
    heroLevel(9, 1);
    // The result is a snapshot, so a level change needs a new build. Collections 1 and 20 each
    // gain 1 × 100, which makes 203.
    b = CollectionCatalog::buildCollectionBuff();
    EXPECT_FLOAT_EQ(b.heroAttack().value(), 3 + 200);
}

}  // namespace
}  // namespace Quorin

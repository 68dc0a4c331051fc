/*
 * Checks how the registry publishes its instance and searches its lists, then the small operations
 * and defaults of the records. The hero helper builds records with just the fields that a lookup
 * or an assertion reads. Registries are locals here, so the instance is cleared again when a test
 * ends, and the first test's opening null check relies on that.
 */
#include "AssetData/PersistenceAsset.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

std::shared_ptr<HeroAsset> hero(int id, const char* name) {
    auto h = std::make_shared<HeroAsset>();
    h->id = id;
    h->displayName = name;
    return h;
}

TEST(PersistenceAsset, FirstCreatedRegistryIsTheInstance) {
    ASSERT_EQ(PersistenceAsset::instance(), nullptr);
    {
        // Locals are destroyed in reverse order, so second goes before first. Creating second must
        // not take over the pointer.
        PersistenceAsset first;
        PersistenceAsset second;
        EXPECT_EQ(PersistenceAsset::instance(), &first);
    }
    EXPECT_EQ(PersistenceAsset::instance(), nullptr);
}

TEST(PersistenceAsset, LookupTakesTheFirstMatchAndMissesWithNone) {
    PersistenceAsset registry;
    // Two heroes share id 7, so the result shows the search order: "b" stands earlier in the list
    // than "c".
    registry.listHero = {hero(3, "a"), hero(7, "b"), hero(7, "c")};
    EXPECT_EQ(registry.getHero(7)->displayName, "b");
    EXPECT_EQ(registry.getHero(4), nullptr);

    auto gold = std::make_shared<ProductPackageAsset>();
    gold->packageType = PackageType::Gold1;
    registry.listProductPackage = {gold};
    EXPECT_EQ(registry.getProductPackage(PackageType::Gold1), gold);
    EXPECT_EQ(registry.getProductPackage(PackageType::Gold2), nullptr);
    EXPECT_EQ(registry.getStageAsset(1), nullptr);
    EXPECT_EQ(registry.getListSoulRitual(RitualType::King), nullptr);
}

TEST(PersistenceAsset, ReorderingAListKeepsRecordsInPlace) {
    PersistenceAsset registry;
    registry.listHero = {hero(2, "a"), hero(1, "b")};
    // The list holds shared pointers, so the swap exchanges pointers and each HeroAsset keeps its
    // address. With records stored by value, held would end up showing the other hero.
    const HeroAsset* held = registry.getHero(1).get();
    std::swap(registry.listHero[0], registry.listHero[1]);
    EXPECT_EQ(registry.getHero(1).get(), held);
    EXPECT_EQ(held->displayName, "b");
}

TEST(AssetRecords, SmallOperations) {
    PackageItem line(RewardType::Hero, 2, 5);
    line.randomAmount = true;
    line.rangedAmount = {2, 4};
    PackageItem copy = line.clone();
    // The copy goes from 2 to 5, while the source keeps its amount of 2 and its range of 2..4.
    copy.addAmount(3);
    copy.rangedAmount.max = 9;
    EXPECT_EQ(copy.amount, 5);
    EXPECT_TRUE(copy.randomAmount);
    EXPECT_EQ(line.amount, 2);
    EXPECT_EQ(line.rangedAmount, MinMaxInt(2, 4));

    EXPECT_FALSE(PackagePricing(PriceCurrency::Gold, 500).isPricingIap());
    EXPECT_TRUE(PackagePricing(PriceCurrency::Iap, 499).isPricingIap());

    EventAttendanceAsset event;
    event.periodActivationDay = 7;
    event.periodInactivationDay = 7;
    EXPECT_EQ(event.periodDay(), 14);

    QuestAsset quest;
    quest.timedInfo.stepLimit = 4;
    EXPECT_EQ(quest.questValue(), 3);

    StageAsset stage;
    EXPECT_EQ(stage.waveBonusRoundRange, 5);
    EXPECT_EQ(stage.eliteRoundRange, 10);
    EXPECT_EQ(stage.bossDuration, 60);
    EXPECT_EQ(stage.monsterPerRound, 24);
    EXPECT_EQ(stage.roundDuration, 20);
    EXPECT_FLOAT_EQ(stage.coinPerMonster, 2.0f);
    EXPECT_EQ(stage.totalRounds, 0);
}

}  // namespace
}  // namespace Quorin

/*
 * Exercises the offer list, price rolls, show-up window, reroll count and purchase marks through
 * the static calls of BlackMarketStore, against a temporary pref store, a fixed clock and seeded
 * or scripted random draws. State passes between calls through the prefs, so most cases act,
 * reopen the store and read again to cover saving as well. Opening a show-up, rerolling and
 * replacing an unreadable cache each produce a new list and drop the purchase marks. Only a new
 * show-up refills the reroll count. Several reads write too, which makes the order of calls
 * matter.
 */
#include "Helper/BlackMarketStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Random.h"
#include "Framework/Utility/DateUtility.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Engine/LogCapture.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;
using engine::Random;
using Store = BlackMarketStore;

// The first show-up begins at this instant; the window cases below are offsets in seconds from it.
const DateTime kShowUp{2024, 3, 15, 10, 0, 0};

// Store is never handed the registry or the prefs, and the clock and the random source are
// process-wide, so the fixture sets all of them up before each test.
class BlackMarketStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One hero and one relic of each grade: hero id = the grade's number, relic id = 20 + it.
        for (int g = 1; g <= 6; ++g) {
            // With a single candidate per grade, 0 is the only index a scripted draw can pick, and
            // an itemId tells both kind and grade: 4 is the hero of grade 4, 23 the relic of grade
            // 3.
            auto hero = std::make_shared<HeroAsset>();
            hero->id = g;
            hero->grade = static_cast<HeroGrade>(g);
            registry.listHero.push_back(hero);
            auto relic = std::make_shared<RelicAsset>();
            relic->id = 20 + g;
            relic->grade = static_cast<HeroGrade>(g);
            registry.listRelic.push_back(relic);
        }
        Random::clearScript();
        // A fixed seed makes the unscripted draws repeatable, which the test that expects four
        // different lists relies on.
        Random::seed(7);
        Clock::set(kShowUp);
    }
    // A leftover script or fixed time would carry over into whichever test runs next in this
    // process.
    void TearDown() override {
        Random::clearScript();
        Clock::useSystemTime();
    }
    // Reads the stored text without parsing it, so looking at the cache cannot set off the redraw
    // that getListPackageFromCache does for an unreadable one.
    static std::string cacheText() { return PrefStore::getString(std::string(Store::kCacheKey)); }
    void restart() { store.reopen(); }

    test::TempPrefStore store;
    PersistenceAsset registry;
};

TEST_F(BlackMarketStoreTest, AFreshInstallOpensTheFirstShowUp) {
    // Reading the time is what opens the first show-up: with nothing stored yet, the current clock
    // time comes back and is kept.
    EXPECT_EQ(Store::getLastShowUpTime(), kShowUp);
    restart();  // nothing was left staged
    EXPECT_EQ(Store::getLastShowUpTime(), kShowUp);
    const std::vector<BlackMarketPackageItem> offers = Store::getListPackageFromCache();
    ASSERT_EQ(offers.size(), 6u);
    for (const BlackMarketPackageItem& o : offers) {
        // 11 is a hero and 12 a relic; for the currency, 1 is diamonds and 2 is gold.
        EXPECT_TRUE(o.rewardType == 11 || o.rewardType == 12) << o.rewardType;
        EXPECT_TRUE(o.priceCurrency == 1 || o.priceCurrency == 2) << o.priceCurrency;
        EXPECT_GE(o.amount, 1);
        EXPECT_GT(o.price, 0);
    }
    EXPECT_TRUE(Store::getListPurchasedIndex().empty());
    EXPECT_EQ(Store::getRefreshCountLeft(), 3);
}

// Every draw scripted: per offer the floats r1 (hero below 0.5), the grade's unit value and r2
// (diamonds below 0.5); the ints the card count (below Legendary), the index among the grade's
// one candidate and the price step.
TEST_F(BlackMarketStoreTest, TheDrawnListIsStoredAsCompactJsonToTheCharacter) {
    // Three floats per offer, six offers. The last one, 0.5, 0.0, 0.5, sits on both limits: 0.5 is
    // not below 0.5, so it becomes a relic priced in gold. The unit values 0.0 and 1.0 give grades
    // 2 and 5.
    Random::scriptFloats({0.1f, 0.0f, 0.2f, 0.9f, 0.6f, 0.8f, 0.3f, 0.85f, 0.4f,  //
                          0.7f, 1.0f, 0.9f, 0.0f, 1.0f, 0.0f, 0.5f, 0.0f, 0.5f});
    // The ints do not split evenly. The first offer takes 3, 0, 6: three cards, index 0, price 6 ×
    // 10 = 60 diamonds. The second, a grade 3 relic, takes only 0, 119: one card, index 0, price
    // 119 × 100 = 11900 gold. One draw more or less in the store shifts every later offer.
    Random::scriptInts({3, 0, 6, 0, 119, 2, 0, 79, 0, 799, 0, 209, 2, 0, 30});
    Store::refreshListPackage();
    const std::string expected =
        R"({"listPackage":[)"
        R"({"rewardType":11,"amount":3,"itemId":2,"priceCurrency":1,"price":60},)"
        R"({"rewardType":12,"amount":1,"itemId":23,"priceCurrency":2,"price":11900},)"
        R"({"rewardType":11,"amount":2,"itemId":4,"priceCurrency":1,"price":790},)"
        R"({"rewardType":12,"amount":1,"itemId":25,"priceCurrency":2,"price":79900},)"
        R"({"rewardType":11,"amount":1,"itemId":5,"priceCurrency":1,"price":2090},)"
        R"({"rewardType":12,"amount":2,"itemId":22,"priceCurrency":2,"price":3000}]})";
    EXPECT_EQ(cacheText(), expected);
    restart();
    const std::vector<BlackMarketPackageItem> offers = Store::getListPackageFromCache();
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_EQ(offers[3], (BlackMarketPackageItem{12, 1, 25, 2, 79900}));
    // Parsing and writing again must give the same text, so field order and the lack of spaces are
    // part of the check.
    EXPECT_EQ(BlackMarketPackageCache{offers}.toJson(), expected);
}

// Reading is looser than writing: spaces, a different field order and unknown keys are accepted,
// at the top level as well as inside an offer.
TEST_F(BlackMarketStoreTest, ReadingTakesAnyTextOfTheCachesShape) {
    std::string why;
    const auto cache = BlackMarketPackageCache::fromJson(
        R"( { "other": 1, "listPackage" : [ { "price" : 100, "itemId" : 5, "amount" : 2,
            "priceCurrency" : 1, "rewardType" : 11, "note": "x" } ] } )",
        why);
    ASSERT_TRUE(cache) << why;
    ASSERT_EQ(cache->listPackage.size(), 1u);
    EXPECT_EQ(cache->listPackage[0], (BlackMarketPackageItem{11, 2, 5, 1, 100}));
}

// Whatever the stored text, the screen gets a list: one it cannot read is replaced by a fresh
// draw, with no purchase marks left from the list it replaced.
TEST_F(BlackMarketStoreTest, AnUnreadableCacheGivesAFreshListNeverACrash) {
    engine::test::LogCapture log(false);
    // Apart from cut-off text and wrong shapes, these cover a missing price, a fraction, a number
    // in quotes, and 4294967296, which is 2^32 and would become 0 if it were narrowed to 32 bits
    // unchecked.
    const char* broken[] = {
        "",
        "{",
        "null",
        "[]",
        R"({"listPackage":{}})",
        R"({"listPackage":[7]})",
        R"({"listPackage":[{"rewardType":11,"amount":2,"itemId":5,"priceCurrency":1}]})",
        R"({"listPackage":[{"rewardType":11.5,"amount":2,"itemId":5,"priceCurrency":1,"price":100}]})",
        R"({"listPackage":[{"rewardType":"11","amount":2,"itemId":5,"priceCurrency":1,"price":100}]})",
        R"({"listPackage":[{"rewardType":11,"amount":2,"itemId":5,"priceCurrency":1,"price":4294967296}]})",
        R"({"listPackage":[{"rewardType":11,"amount":2,"itemId":5,"priceCurr)",
        "\xff\xfe{}",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Set again in each round, because the redraw of the previous round removed the mark and
        // the emptiness check below would otherwise prove nothing.
        Store::setPurchasedIndex(1);
        PrefStore::setString(std::string(Store::kCacheKey), text);
        PrefStore::save();
        // Cleared after the setup so that the single expected line belongs to the read that
        // follows.
        log.lines.clear();
        EXPECT_EQ(Store::getListPackageFromCache().size(), 6u);
        EXPECT_TRUE(Store::getListPurchasedIndex().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("offer cache unreadable"), std::string::npos);
        restart();
        std::string why;
        // The replacement must also have been stored, or the next start would find the broken text
        // again.
        EXPECT_TRUE(BlackMarketPackageCache::fromJson(cacheText(), why)) << why;
    }
    PrefStore::deleteKey(std::string(Store::kCacheKey));
    log.lines.clear();
    EXPECT_EQ(Store::getListPackageFromCache().size(), 6u);
    EXPECT_TRUE(log.lines.empty());  // no cache yet is no damage
}

// Over many seeded draws each grade's price takes every step of its range and nothing else:
// upper ends excluded before the multiplier.
TEST_F(BlackMarketStoreTest, PricesTakeEveryStepOfTheirGradesRange) {
    // The roll happens in units of the step. Magic diamonds draw 4, 5 or 6 and multiply by 10,
    // giving 40, 50 and 60. Common and Mythic share the ranges of Magic.
    const struct {
        HeroGrade grade;
        bool diamonds;
        int from, to, step;  // to is the last price reachable
    } cases[] = {
        {HeroGrade::Magic, true, 40, 60, 10},        {HeroGrade::Magic, false, 3000, 4900, 100},
        {HeroGrade::Common, true, 40, 60, 10},       {HeroGrade::Mythic, false, 3000, 4900, 100},
        {HeroGrade::Rare, true, 100, 190, 10},       {HeroGrade::Rare, false, 8000, 11900, 100},
        {HeroGrade::Epic, true, 400, 790, 10},       {HeroGrade::Epic, false, 16000, 24900, 100},
        {HeroGrade::Legendary, true, 1400, 2090, 10}, {HeroGrade::Legendary, false, 40000, 79900, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(toString(c.grade)) + (c.diamonds ? " diamonds" : " gold"));
        std::set<int> seen;
        // The widest range, Legendary gold, has 400 prices, so 20000 rolls hit each about 50 times
        // and a reachable price is very unlikely to be missed.
        for (int i = 0; i < 20000; ++i)
            seen.insert(c.diamonds ? Store::rollDiamondPrice(c.grade) : Store::rollGoldPrice(c.grade));
        std::set<int> expected;
        for (int p = c.from; p <= c.to; p += c.step) expected.insert(p);
        EXPECT_EQ(seen, expected);
    }
}

// The window is open for 14400 seconds, and a new show-up needs more than 21600 to have passed: at
// exactly 21600 the old one still stands with 0 left.
TEST_F(BlackMarketStoreTest, TheWindowOpensFourHoursInEverySixAndStartsANewShowUp) {
    ASSERT_EQ(Store::checkShowUpTimeLeft(), 14400);
    const std::string firstList = cacheText();
    // Moves the count and the marks away from their fresh values, so that a reset shows up in the
    // cases below.
    Store::decreaseRefreshCountLeft();
    Store::setPurchasedIndex(4);
    const struct {
        int seconds;  // after the first show-up
        int left;
        bool newShowUp;
    } cases[] = {
        {1, 14399, false},     {3600, 10800, false}, {14399, 1, false}, {14400, 0, false},
        {5 * 3600, 0, false},  {21600, 0, false},    {21601, 14400, true},
    };
    // The times must rise, since each case continues from the state the one before it left. Within
    // a case checkShowUpTimeLeft comes first, because that call starts the new show-up the other
    // lines look for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Clock::set(kShowUp.addSeconds(c.seconds));
        EXPECT_EQ(Store::checkShowUpTimeLeft(), c.left);
        EXPECT_EQ(cacheText() != firstList, c.newShowUp);
        EXPECT_EQ(Store::getRefreshCountLeft(), c.newShowUp ? 3 : 2);
        EXPECT_EQ(Store::isIndexPurchased(4), !c.newShowUp);
    }
    restart();
    // The new show-up is dated from the check that noticed it, not from the six-hour mark, so an
    // hour later 14400 - 3600 = 10800 seconds remain.
    EXPECT_EQ(Store::getLastShowUpTime(), kShowUp.addSeconds(21601));
    Clock::set(kShowUp.addSeconds(21601 + 3600));
    EXPECT_EQ(Store::checkShowUpTimeLeft(), 10800);
}

TEST_F(BlackMarketStoreTest, AShowUpTimeThatIsNotADateOpensANewShowUp) {
    Store::getLastShowUpTime();
    PrefStore::setString(std::string(Store::kLastShowUpTimeKey), "yesterday");
    PrefStore::save();
    // Unlike a missing value, an unreadable one is not replaced by the getter, which returns a
    // default DateTime. The check then treats the old show-up as over and stores the current time.
    EXPECT_EQ(Store::getLastShowUpTime(), DateTime{});
    EXPECT_EQ(Store::checkShowUpTimeLeft(), 14400);
    EXPECT_EQ(Store::getLastShowUpTime(), kShowUp);
}

TEST_F(BlackMarketStoreTest, RerollsDrawNewListsAndForgetPurchasesUntilTheNextShowUpRefills) {
    Store::getLastShowUpTime();
    Store::setPurchasedIndex(2);
    // Marking the same index twice keeps one entry.
    Store::setPurchasedIndex(2);
    Store::setPurchasedIndex(5);
    restart();
    EXPECT_EQ(Store::getListPurchasedIndex(), (std::vector<int>{2, 5}));
    EXPECT_TRUE(Store::isIndexPurchased(5));
    EXPECT_FALSE(Store::isIndexPurchased(0));

    std::set<std::string> lists{cacheText()};
    for (int left = 2; left >= 0; --left) {
        Store::refreshListPackage();  // what a watched ad pays for
        // Drawing a list does not use up a reroll by itself, so a caller has to make both calls.
        Store::decreaseRefreshCountLeft();
        restart();
        EXPECT_EQ(Store::getRefreshCountLeft(), left);
        EXPECT_TRUE(Store::getListPurchasedIndex().empty());
        EXPECT_EQ(Store::getListPackageFromCache().size(), 6u);
        lists.insert(cacheText());
    }
    // The first list plus three rerolls, all different.
    EXPECT_EQ(lists.size(), 4u);
    // Storing a show-up time is enough to refill the count.
    Store::setLastShowUpTime(kShowUp.addSeconds(21601));
    EXPECT_EQ(Store::getRefreshCountLeft(), 3);
}

// The amount is rolled when the offer is built, with both ends of the range included, and stays
// fixed from then on.
TEST_F(BlackMarketStoreTest, AnOfferRollsARangedAmountOnceAndGrantsAFixedLine) {
    PackageItem ranged(RewardType::Hero, 0, 4);
    ranged.randomAmount = true;
    ranged.rangedAmount = {2, 4};
    std::set<int> amounts;
    for (int i = 0; i < 200; ++i) amounts.insert(BlackMarketPackageItem::fromPackageItem(ranged).amount);
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));

    const BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(PackageItem(RewardType::Relic, 2, 25));
    // A package line has no price, so currency and price start at 0.
    EXPECT_EQ(offer, (BlackMarketPackageItem{12, 2, 25, 0, 0}));
    const PackageItem line = offer.toPackageItem();
    EXPECT_EQ(line.rewardType, RewardType::Relic);
    EXPECT_EQ(line.amount, 2);
    EXPECT_EQ(line.itemId, 25);
    EXPECT_FALSE(line.randomAmount);
    const BlackMarketPackageCache cache =
        BlackMarketPackageCache::fromListPackageItem({ranged, PackageItem(RewardType::Relic, 2, 25)});
    ASSERT_EQ(cache.listPackage.size(), 2u);
    // Only the second entry can be compared exactly, as the amount of the first is rolled.
    EXPECT_EQ(cache.listPackage[1], offer);
}

}  // namespace
}  // namespace Quorin

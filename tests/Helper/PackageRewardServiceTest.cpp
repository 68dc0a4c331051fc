/*
 * Follows rewards from package content to the stores: lines are scaled, rounded, drawn and merged,
 * then saved to currencies, cards, stamina and the ad-free flag. The pricing tests cover the step
 * before that, where a price is charged and the success action runs. Charge and grant must land in
 * one commit, which is checked by comparing the file's committed entries from inside callbacks and
 * again after a restart. The stores are reached through static members, so the fixture has to
 * start them after the registry is filled.
 */
#include "Helper/PackageRewardService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/StaminaStore.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupRemoveAd.h"
#include "Popup/PopupTemplates.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using Line = PackageItem;

// The fixed amount is 0 because the random flag makes the range count instead. With that flag an
// itemId from 1 to 6 is read as a grade, and a higher one as an item.
PackageItem ranged(RewardType type, int min, int max, std::int32_t itemId) {
    PackageItem line(type, 0, itemId);
    line.randomAmount = true;
    line.rangedAmount = MinMaxInt(min, max);
    return line;
}

// Lines compared by what they grant.
struct Grant {
    RewardType type;
    std::int32_t amount, itemId;
    bool operator==(const Grant&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable grants in failures
// instead of raw bytes.
void PrintTo(const Grant& g, std::ostream* os) {
    *os << toString(g.type) << " x" << g.amount << " #" << g.itemId;
}

// Leaves out the random flag and the range, so expected results can be written as plain type,
// amount and item.
std::vector<Grant> grants(const std::vector<PackageItem>& lines) {
    std::vector<Grant> out;
    for (const auto& l : lines) out.push_back({l.rewardType, l.amount, l.itemId});
    return out;
}

template <typename Asset>
std::shared_ptr<Asset> item(std::int32_t id, HeroGrade grade) {
    auto a = std::make_shared<Asset>();
    a->id = id;
    a->grade = grade;
    return a;
}

class PackageRewardServiceTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Two Legendary heroes give a grade draw a choice, while the single Magic and Rare ones
        // make theirs predictable. There is no Mythic relic, which the dropped-line case relies
        // on.
        registry.listHero = {item<HeroAsset>(7, HeroGrade::Magic), item<HeroAsset>(3, HeroGrade::Rare),
                             item<HeroAsset>(14, HeroGrade::Legendary), item<HeroAsset>(15, HeroGrade::Legendary)};
        registry.listRelic = {item<RelicAsset>(9, HeroGrade::Common), item<RelicAsset>(30, HeroGrade::Legendary)};
        startStores();
        // The ad count and the no-ads flag are static and outlive a test, so they are reset around
        // each one.
        AdHelper::adShowingCount = 0;
        PurchaseManager::init();
    }
    void TearDown() override {
        AdHelper::adShowingCount = 0;
        PurchaseManager::isPurchasedNoAds = false;
        StoreTest::TearDown();
    }
    // New store objects on the file, started as start-up starts them.
    void startStores() {
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        relics = std::make_unique<RelicManager>();
        relics->init();
        relics->lateInit();
        StaminaStore::init();
    }
    void restartStores() {
        // Both old stores are gone before the new ones are built, so their destructors cannot
        // clear static shortcuts that the new ones have set.
        heroes.reset();
        relics.reset();
        restart();
        startStores();
    }
    // Adds a package to the content registry. Packages that are not added build to an empty list.
    void addPackage(PackageType type, std::vector<PackageItem> lines) {
        auto p = std::make_shared<ProductPackageAsset>();
        p->packageType = type;
        p->listPackage = std::move(lines);
        registry.listProductPackage.push_back(p);
    }

    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
    std::unique_ptr<RelicManager> relics;
};

TEST_F(PackageRewardServiceTest, ValidationScalesRoundsHalfToEvenAndMerges) {
    // Each line is rounded before merging. At 0.004 the Gold lines of 100 and 50 become 0.4 and
    // 0.2 and both vanish, while their sum would have given 0.6 and rounded to 1. Halves go to the
    // even number, so 2.5 becomes 2 and 3.5 becomes 4. Hero and relic cards merge when both type
    // and item id match, so hero 3 and relic 3 stay apart.
    const struct {
        const char* name;
        std::vector<PackageItem> lines;
        // A factor rather than a percentage: 1 keeps the amounts and 0.5 halves them.
        float percent;
        std::vector<Grant> expected;
    } cases[] = {
        {"mergeable types collapse",
         {Line(RewardType::Gold, 100, 0), Line(RewardType::Diamond, 5, 0), Line(RewardType::Gold, 50, 0)},
         1,
         {{RewardType::Gold, 150, 0}, {RewardType::Diamond, 5, 0}}},
        {"halves go to the even neighbour",
         {Line(RewardType::Gold, 100, 0), Line(RewardType::Diamond, 5, 0), Line(RewardType::Gold, 50, 0)},
         0.5f,
         {{RewardType::Gold, 75, 0}, {RewardType::Diamond, 2, 0}}},
        {"3.5 and -2.5",
         {Line(RewardType::MagicRune, 7, 0), Line(RewardType::TimeRune, -5, 0)},
         0.5f,
         {{RewardType::MagicRune, 4, 0}, {RewardType::TimeRune, -2, 0}}},
        {"lines rounding to 0 are dropped",
         {Line(RewardType::Gold, 100, 0), Line(RewardType::Diamond, 5, 0), Line(RewardType::Gold, 50, 0)},
         0.004f,
         {}},
        {"other types keep a line each",
         {Line(RewardType::Stamina, 5, 0), Line(RewardType::Stamina, 5, 0)},
         1,
         {{RewardType::Stamina, 5, 0}, {RewardType::Stamina, 5, 0}}},
        {"cards merge per item",
         {Line(RewardType::Hero, 1, 3), Line(RewardType::Relic, 2, 3), Line(RewardType::Hero, 2, 3)},
         1,
         {{RewardType::Hero, 3, 3}, {RewardType::Relic, 2, 3}}},
        {"item ids of other types are dropped", {Line(RewardType::Diamond, 5, 77)}, 1, {{RewardType::Diamond, 5, 0}}},
        {"merged amounts saturate",
         {Line(RewardType::Gold, 2147483600, 0), Line(RewardType::Gold, 2147483600, 0)},
         1,
         {{RewardType::Gold, 2147483647, 0}}},
        {"a NaN percent grants nothing", {Line(RewardType::Gold, 10, 0)}, std::nanf(""), {}},
    };
    for (const auto& c : cases) {
        // Taken before the call, since the lines usually come from shared content that scaling
        // must not alter.
        const auto before = grants(c.lines);
        EXPECT_EQ(grants(PackageRewardService::validateListPackageItem(c.lines, c.percent)), c.expected) << c.name;
        EXPECT_EQ(grants(c.lines), before) << c.name << ": the input is left alone";
    }
}

TEST_F(PackageRewardServiceTest, RandomLinesDrawTheirAmountAndAnItemOfTheirGrade) {
    std::set<int> amounts, ids;
    // With 200 draws, missing one of three amounts or one of two heroes is practically impossible,
    // so the sets can be compared exactly.
    for (int i = 0; i < 200; ++i) {
        const auto lines = PackageRewardService::validateListPackageItem(
            {ranged(RewardType::Hero, 2, 4, toNumber(HeroGrade::Legendary))}, 1);
        ASSERT_EQ(lines.size(), 1u);
        amounts.insert(lines[0].amount);
        ids.insert(lines[0].itemId);
    }
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(ids, (std::set<int>{14, 15}));

    // An id above the grades is a real item: only the amount is drawn.
    engine::Random::scriptInts({3});
    EXPECT_EQ(grants(PackageRewardService::validateListPackageItem({ranged(RewardType::Hero, 2, 4, 12)}, 1)),
              (std::vector<Grant>{{RewardType::Hero, 3, 12}}));
    // Without the random flag, ids 1 to 6 are items too.
    EXPECT_EQ(grants(PackageRewardService::validateListPackageItem({Line(RewardType::Relic, 1, 5)}, 1)),
              (std::vector<Grant>{{RewardType::Relic, 1, 5}}));
    // A grade the content has no relic of: the line is dropped rather than granting relic 0.
    EXPECT_TRUE(PackageRewardService::validateListPackageItem({ranged(RewardType::Relic, 1, 1, 6)}, 1).empty());
}

TEST_F(PackageRewardServiceTest, BuildingPackagesAndCardDraws) {
    addPackage(PackageType::Diamond1, {Line(RewardType::Diamond, 100, 0)});
    // The multiplier scales each line, 100 * 3 = 300.
    EXPECT_EQ(grants(PackageRewardService::buildListPackageItem(PackageType::Diamond1, 3)),
              (std::vector<Grant>{{RewardType::Diamond, 300, 0}}));
    EXPECT_TRUE(PackageRewardService::buildListPackageItem(PackageType::Gold2, 1).empty());  // not in the content
    ASSERT_NE(PackageRewardService::getPackageAsset(PackageType::Diamond1), nullptr);
    EXPECT_EQ(PackageRewardService::getDiamondAmount(*PackageRewardService::getPackageAsset(PackageType::Diamond1)), 100);
    // A package without a line of the asked type counts as 0.
    EXPECT_EQ(PackageRewardService::getGoldAmount(*PackageRewardService::getPackageAsset(PackageType::Diamond1)), 0);

    std::set<int> magic, rare, relicCommon;
    // Card counts shrink as the grade rises: 1 to 3 for a Magic hero, 1 or 2 for a Rare hero or
    // Common relic, and a single card for Legendary.
    for (int i = 0; i < 200; ++i) {
        magic.insert(PackageRewardService::getPackageItemHero(HeroGrade::Magic).amount);
        rare.insert(PackageRewardService::getPackageItemHero(HeroGrade::Rare).amount);
        relicCommon.insert(PackageRewardService::getPackageItemRelic(HeroGrade::Common).amount);
        EXPECT_EQ(PackageRewardService::getPackageItemHero(HeroGrade::Legendary).amount, 1);
        EXPECT_EQ(PackageRewardService::getPackageItemRelic(HeroGrade::Legendary).amount, 1);
    }
    EXPECT_EQ(magic, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(rare, (std::set<int>{1, 2}));
    EXPECT_EQ(relicCommon, (std::set<int>{1, 2}));
    const PackageItem hero = PackageRewardService::getPackageItemHero(HeroGrade::Magic);
    EXPECT_EQ(hero.rewardType, RewardType::Hero);
    // Item 7 is the only Magic hero in the registry, so the pick is certain.
    EXPECT_EQ(hero.itemId, 7);

    // Grade draws merge cards of the same hero.
    WeightedRandomizer<HeroGrade> onlyRare;
    onlyRare.Add(HeroGrade::Rare, 1);
    // Two rounds give 2 cards and then 1 card of hero 3, the only Rare hero, and merging makes one
    // line of 3. Choosing the grade takes none of the scripted integers.
    engine::Random::scriptInts({2, 0, 1, 0});  // cards, then the pick among the Rare heroes
    EXPECT_EQ(grants(PackageRewardService::buildListPackageItem(onlyRare, 2, &PackageRewardService::getPackageItemHero)),
              (std::vector<Grant>{{RewardType::Hero, 3, 3}}));
}

TEST_F(PackageRewardServiceTest, EveryRewardTypeReachesItsStoreInOneCommit) {
    // Fixes the starting balance, so the 6 tickets checked below come from the grant alone.
    FreeAdTicketCurrency::setValue(0, true);
    // The ad-free line has amount 0 and must still take effect. The last line has a type outside
    // the enumeration, which has to be skipped without stopping the rest.
    const std::vector<PackageItem> lines{
        Line(RewardType::Diamond, 10, 0),          Line(RewardType::Gold, 20, 0),
        Line(RewardType::GoldenKey, 3, 0),         Line(RewardType::MagicRune, 4, 0),
        Line(RewardType::TimeRune, 5, 0),          Line(RewardType::GoldDungeonTicket, 2, 0),
        Line(RewardType::SoulDungeonTicket, 3, 0), Line(RewardType::TimeDungeonTicket, 4, 0),
        Line(RewardType::FreeAdTicket, 6, 0),      Line(RewardType::Stamina, 5, 0),
        Line(RewardType::AdFree, 0, 0),            Line(RewardType::Hero, 3, 3),
        Line(RewardType::Relic, 1, 9),             Line(static_cast<RewardType>(42), 9, 9),
    };
    // The stamina store announces its change mid-grant: nothing may be on disk yet.
    struct Watcher : EventListener<StaminaUpdatedEvent> {
        std::function<void()> onEvent;
        void OnEvent(StaminaUpdatedEvent) override { onEvent(); }
    } watcher;
    const auto before = committed();
    // Starts as true so that the test also fails if the stamina event never arrives.
    bool sawPartial = true;
    watcher.onEvent = [&] { sawPartial = committed() != before; };
    EventBus::AddListener<StaminaUpdatedEvent>(&watcher);
    PackageRewardService::saveReward(lines);
    // The watcher lives on the stack, so the bus must let go of it before the test returns.
    EventBus::RemoveListener<StaminaUpdatedEvent>(&watcher);
    EXPECT_FALSE(sawPartial);

    restartStores();
    // Clears the flag in memory, so a true value below can only have been loaded from the file by
    // init().
    PurchaseManager::isPurchasedNoAds = false;
    PurchaseManager::init();
    EXPECT_EQ(DiamondCurrency::value(), 10);
    EXPECT_EQ(GoldCurrency::value(), 20);
    EXPECT_EQ(GoldenKeyCurrency::value(), 3);
    EXPECT_EQ(MagicRuneCurrency::value(), 4);
    EXPECT_EQ(TimeRuneCurrency::value(), 5);
    // The dungeon tickets start at 1 on a fresh file, so the grant adds to that.
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 1 + 2);
    EXPECT_EQ(SoulDungeonTicketCurrency::value(), 1 + 3);
    EXPECT_EQ(TimeDungeonTicketCurrency::value(), 1 + 4);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 6);
    // A fresh file starts with 30 stamina, and the reward adds to it.
    EXPECT_EQ(StaminaStore::stamina(), 30 + 5);
    EXPECT_TRUE(PurchaseManager::isAdsFree());
    EXPECT_EQ(HeroManager::sLevel->getLevel(3), 1);  // the first card owns the hero
    EXPECT_EQ(HeroManager::sReserveCard->getReservedCards(3), 2);
    EXPECT_EQ(RelicManager::sLevel->getLevel(9), 1);
    // The single relic card was used up by owning the relic, so none is left in reserve.
    EXPECT_EQ(RelicManager::sReserveCard->getReservedCards(9), 0);
}

class PricingTest : public PackageRewardServiceTest {
protected:
    // Buys with the price; true when the success action ran.
    bool buy(PriceCurrency currency, std::int32_t price) {
        bool ran = false;
        // The action captures a local by reference, so this helper suits prices that are settled
        // during the call. A watched ad answers a frame later, and that case calls the service
        // directly with a flag that lives longer.
        PackageRewardService::checkToBuyWithPricingNonIap(PackagePricing(currency, price), [&ran] { ran = true; });
        return ran;
    }
};

TEST_F(PricingTest, CurrencyPricesChargeTheirStoreOrShowItsToast) {
    // Each currency is a type of its own, so the rows wrap its static functions to run one loop
    // over them all.
    struct Store {
        PriceCurrency currency;
        std::function<void(std::int32_t)> set;
        std::function<std::int32_t()> value;
    };
    const Store stores[] = {
        {PriceCurrency::Diamond, [](int v) { DiamondCurrency::setValue(v, true); }, [] { return DiamondCurrency::value(); }},
        {PriceCurrency::Gold, [](int v) { GoldCurrency::setValue(v, true); }, [] { return GoldCurrency::value(); }},
        {PriceCurrency::GoldenKey, [](int v) { GoldenKeyCurrency::setValue(v, true); },
         [] { return GoldenKeyCurrency::value(); }},
        {PriceCurrency::MagicRune, [](int v) { MagicRuneCurrency::setValue(v, true); },
         [] { return MagicRuneCurrency::value(); }},
        {PriceCurrency::TimeRune, [](int v) { TimeRuneCurrency::setValue(v, true); },
         [] { return TimeRuneCurrency::value(); }},
        {PriceCurrency::GoldDungeonTicket, [](int v) { GoldDungeonTicketCurrency::setValue(v, true); },
         [] { return GoldDungeonTicketCurrency::value(); }},
        {PriceCurrency::SoulDungeonTicket, [](int v) { SoulDungeonTicketCurrency::setValue(v, true); },
         [] { return SoulDungeonTicketCurrency::value(); }},
        {PriceCurrency::TimeDungeonTicket, [](int v) { TimeDungeonTicketCurrency::setValue(v, true); },
         [] { return TimeDungeonTicketCurrency::value(); }},
    };
    for (const Store& s : stores) {
        const std::string name(toString(s.currency));
        // A balance below the price must stay untouched, with one toast explaining the refusal.
        s.set(400);
        clearToasts();
        EXPECT_FALSE(buy(s.currency, 500)) << name;
        EXPECT_EQ(s.value(), 400) << name;
        ASSERT_EQ(toasts().size(), 1u) << name;
        EXPECT_EQ(toasts()[0].lifeTime, 1.5f) << name;

        // A balance equal to the price is enough and ends at 0.
        s.set(500);
        clearToasts();
        EXPECT_TRUE(buy(s.currency, 500)) << name;
        EXPECT_EQ(s.value(), 0) << name;
        EXPECT_TRUE(toasts().empty()) << name;
        // The balance is 0 here, and 0 covers -5, so a plain balance check would let this through.
        // It has to be refused on its own.
        EXPECT_FALSE(buy(s.currency, -5)) << name << ": a negative price never grants";
    }
}

TEST_F(PricingTest, TheChargeAndTheGrantAreOneCommit) {
    GoldCurrency::setValue(500, true);
    const auto before = committed();
    bool sawPartial = true;
    PackageRewardService::checkToBuyWithPricingNonIap(PackagePricing(PriceCurrency::Gold, 500), [&] {
        // When the action runs, the charge must not be on disk yet. Otherwise an app that died
        // here would have taken the gold without giving the diamonds.
        sawPartial = committed() != before;
        // The nested save joins the commit opened by the purchase instead of ending it early.
        PackageRewardService::saveReward(Line(RewardType::Diamond, 7, 0));
    });
    EXPECT_FALSE(sawPartial);
    restartStores();
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(DiamondCurrency::value(), 7);
}

// Store products (Iap) are charged by the purchase flow and stamina prices are not charged at
// all: both grant here without touching any store, as Free does.
TEST_F(PricingTest, FreeIapAndStaminaPricesGrantWithoutCharging) {
    DiamondCurrency::setValue(100, true);
    for (PriceCurrency currency : {PriceCurrency::Free, PriceCurrency::Iap, PriceCurrency::Stamina}) {
        // The whole file is compared for each currency, so a charge to any saved store would show.
        const auto before = committed();
        EXPECT_TRUE(buy(currency, 50)) << toString(currency);
        EXPECT_EQ(committed(), before) << toString(currency);
    }
    // The stamina price of 50 is above the 30 available and was granted all the same, so the
    // balance is not even checked.
    EXPECT_EQ(StaminaStore::stamina(), 30);
    EXPECT_EQ(DiamondCurrency::value(), 100);
    EXPECT_TRUE(toasts().empty());

    EXPECT_FALSE(buy(static_cast<PriceCurrency>(99), 0));  // an unknown currency buys nothing
}

TEST_F(PricingTest, AdPricesPayWithATicketOrAWatchedAdThenQueueTheOffer) {
    // The popup templates and the queue have to exist before the purchase, since the offer is
    // opened through them on a later step.
    PopupTemplates::registerAll();
    engine::SceneObject::create("queue")->addComponent<PopupQueueMeta>();

    // No ticket and no ad: the ad helper's toast, nothing granted.
    EXPECT_FALSE(buy(PriceCurrency::Ad, 0));
    EXPECT_EQ(toasts().size(), 1u);

    // A ticket pays at once; the offer check is queued after the grant and, on the third ad,
    // opens the remove-ads popup.
    FreeAdTicketCurrency::setValue(1, true);
    // Set directly to the third ad, so the offer is due without playing the earlier ones.
    AdHelper::adShowingCount = 3;
    // Starts as true, so an action that never ran would fail the check below.
    bool offerBeforeGrant = true;
    PackageRewardService::checkToBuyWithPricingNonIap(PackagePricing(PriceCurrency::Ad, 0), [&] {
        offerBeforeGrant = hub->isAlreadyShown<PopupRemoveAd>();
    });
    EXPECT_FALSE(offerBeforeGrant);
    // The queued offer check runs in this frame, after the grant has finished.
    step();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
    EXPECT_TRUE(hub->isAlreadyShown<PopupRemoveAd>());

    // A watched ad pays one frame later.
    auto* init = engine::SceneObject::create("init")->addComponent<InitScript>(InitScript::StartupPlan{});
    init->skipAllAds = true;
    bool ran = false;
    PackageRewardService::checkToBuyWithPricingNonIap(PackagePricing(PriceCurrency::Ad, 0), [&ran] { ran = true; });
    // Nothing may be granted during the call itself: the reward waits for the ad to report back on
    // the next step.
    EXPECT_FALSE(ran);
    step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Quorin

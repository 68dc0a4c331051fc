#include "Framework/Ad/ZulIap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/NativeMessages.h"
#include "Engine/Time.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/CurrencyStore.h"
#include "Helper/TimedRewardManager.h"
#include "Helper/TowerManager.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKCallback.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "Meta/IapMeta.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {
namespace {

using KelvraSDKNS::KelvraSDKNativeStandIn;

// The price is in hundredths, so 499 reads as $4.99 until the store's own list arrives. The pid is
// the name the store uses for the product in its pushes.
std::shared_ptr<ProductPackageAsset> package(PackageType type, const char* pid, std::int32_t price,
                                             std::vector<PackageItem> rewards = {}) {
    auto p = std::make_shared<ProductPackageAsset>();
    p->packageType = type;
    p->packagePricing = PackagePricing(PriceCurrency::Iap, price);
    p->packagePricing.pid = pid;
    p->listPackage = std::move(rewards);
    return p;
}

KelvraSDKNS::ShopItem shopItem(const char* pid, std::string_view type, const char* formattedPrice = "") {
    KelvraSDKNS::ShopItem item;
    item.itemId = pid;
    item.itemType = std::string(type);
    item.formattedPrice = formattedPrice;
    return item;
}

// A shop with its packages, the purchase bridge and the granting controller, over a native
// stand-in that records what the store was asked.
class ZulIapTest : public StoreTest,
                   public EventListener<PurchaseSuccessEvent>,
                   public EventListener<PurchaseFailedEvent> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        native = KelvraSDKNativeStandIn::install();
        PopupTemplates::registerAll();
        // The tower and the ritual pass have no reward list: what they give is an unlock or an
        // ownership mark, checked in a test of their own.
        registry.listProductPackage = {
            package(PackageType::Diamond3, "gem.3", 499, {PackageItem(RewardType::Diamond, 300, 0)}),
            package(PackageType::EternalTower, "tower.eternal", 999),
            package(PackageType::SoulRitualKing, "pass.king", 1999),
            package(PackageType::Gold1, "gold.1", 99, {PackageItem(RewardType::Gold, 5000, 0)}),
            package(PackageType::AdFree, "adfree", 499, {PackageItem(RewardType::AdFree, 1, 0)}),
            package(PackageType::CurrencyBundle, "pack.30", 1499, {PackageItem(RewardType::Gold, 100, 0)}),
            package(PackageType::MythicHero1, "hero.mythic", 2999, {PackageItem(RewardType::Diamond, 10, 0)}),
        };
        registry.resourceOffers.adFreeBonusDiamonds = 3500;
        registry.resourceOffers.adFreeBonusFreeAdTickets = 10;
        towers = std::make_unique<TowerManager>();
        towers->init();
        // A fixed day, so the purchase stamps can be compared: 2026 * 10000 + 12 * 100 + 30 =
        // 20261230.
        engine::Clock::set(*engine::DateTime::make(2026, 12, 30, 12));
        startBridge();
        EventBus::AddListener<PurchaseSuccessEvent>(this);
        EventBus::AddListener<PurchaseFailedEvent>(this);
    }
    void TearDown() override {
        EventBus::RemoveListener<PurchaseSuccessEvent>(this);
        EventBus::RemoveListener<PurchaseFailedEvent>(this);
        KelvraSDKNativeStandIn::uninstall();
        // These lists are static; a shop list left here would change prices and product types in
        // the next test.
        ZulIap::shopItems.reset();
        ZulIap::oneTimeItems.clear();
        ZulIap::subscriptionItems.clear();
        engine::Clock::useSystemTime();
        towers.reset();
        StoreTest::TearDown();
    }
    void OnEvent(PurchaseSuccessEvent e) override { successes.push_back(e.packageType); }
    void OnEvent(PurchaseFailedEvent e) override { failures.push_back(e.pid); }

    // The bridge, the grant and the callback receiver, run past the bridge's start: it listens.
    void startBridge() {
        // The object must carry the name that native messages are addressed to, the same one
        // message() delivers to.
        receiver = engine::SceneObject::create(KelvraSDKNS::kCallbackObjectName);
        receiver->addComponent<KelvraSDKNS::KelvraSDKCallback>();
        iap = engine::SceneObject::create("iap")->addComponent<ZulIap>();
        engine::SceneObject::create("iapMeta")->addComponent<IapMeta>();
        // Steps until the clock is strictly past the start delay, because a push sent earlier
        // would find no listener.
        const double listensAt = engine::Time::timeAsDouble() + ZulIap::kStartDelay;
        while (engine::Time::timeAsDouble() <= listensAt) step();
        // Forgets the calls made during start-up. After restartApp the recorded calls therefore
        // cover just the new run.
        native->clearCalls();
    }
    // The app killed and started again: unsaved writes gone, the scene objects new.
    void restartApp() {
        // The old objects go and a frame passes before the store is reopened, so the old bridge
        // and the new one do not run side by side.
        engine::SceneObject::destroy(iap->owner());
        engine::SceneObject::destroy(receiver.get());
        if (IapMeta* meta = IapMeta::instance()) engine::SceneObject::destroy(meta->owner());
        step();
        restart();
        towers = std::make_unique<TowerManager>();
        towers->init();
        startBridge();
    }
    // One message from the native side, through the receiver and its main-thread queue.
    void message(const std::string& name, const std::string& text) {
        // Delivery alone only queues the message; the step lets the main thread handle it.
        engine::NativeMessages::deliver(KelvraSDKNS::kCallbackObjectName, name, text);
        step();
    }
    // Plays the store's list of paid orders not yet consumed. For order 11 of gold.1 the entry is
    // {"gameOrderId":11,"itemId":"gold.1"}.
    void push(std::vector<std::pair<std::int64_t, std::string>> items) {
        std::string list;
        for (auto& [order, pid] : items)
            list += (list.empty() ? "" : ",") + std::string(R"({"gameOrderId":)") + std::to_string(order) +
                    R"(,"itemId":")" + pid + "\"}";
        message("getPurchaseItems", R"({"unconsumeItems":[)" + list + "]}");
    }
    // Says that a payment went through but names only the order, not the product. Nothing is
    // granted on it; the goods come with a push.
    void paymentAnswered(std::int64_t order) { message("startPaymentSuccess", R"({"gameOrderId":)" + std::to_string(order) + "}"); }
    void paymentCancelled() { message("startPaymentFail", R"({"code":3,"msg":"cancelled"})"); }
    // Order ids as text, in the order they were consumed since the calls were last cleared. A
    // repeated consume is listed again.
    std::vector<std::string> consumed() const {
        std::vector<std::string> out;
        for (const auto& c : native->callsOf("consumeItem")) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }

    PersistenceAsset registry;
    std::unique_ptr<TowerManager> towers;
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    ZulIap* iap = nullptr;
    engine::Handle<engine::SceneObject> receiver;
    std::vector<PackageType> successes;
    std::vector<std::string> failures;
};

// Three pushes cover the pending product together with older and unknown orders, then a repeat
// purchase, then an order with nothing pending. Grants follow the pushed product and not the
// pending one.
TEST_F(ZulIapTest, EveryPaidOrderOfAKnownProductIsGrantedOnceAndConsumedAfterItsCommit) {
    ASSERT_EQ(KelvraSDKNS::KelvraSDKAccount::instance().purchaseItemsListener, iap);
    PurchaseManager::buyProduct(PackageType::Diamond3);
    ASSERT_EQ(native->callsOf("startPayment").size(), 1u);
    EXPECT_EQ(std::get<std::string>(native->callsOf("startPayment")[0].args.at(0)), "gem.3");
    EXPECT_EQ(ZulIap::pendingProductId(), "gem.3");

    // An older order of another product comes with it, and one of a product we do not sell.
    push({{11, "gold.1"}, {12, "gem.3"}, {13, "other.game"}});
    EXPECT_EQ(successes, (std::vector<PackageType>{PackageType::Gold1, PackageType::Diamond3}));
    EXPECT_EQ(consumed(), (std::vector<std::string>{"11", "12"})) << "an unknown product stays with the store";
    // The first diamond purchase is doubled, 2 * 300 = 600, and this is what the one toast
    // announces. The gold is the plain 5000. The next diamond orders add 300 apiece, giving 900
    // and then 1200.
    EXPECT_EQ(DiamondCurrency::value(), 600);
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(IapMeta::kFirstPurchaseDoubledText), 1.5f}}));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Diamond3), 1);
    EXPECT_EQ(PurchaseManager::getLastDayPurchasedPackage(PackageType::Diamond3), 20261230);
    EXPECT_FALSE(ZulIap::pendingProductId());
    // Looks at what was really committed: the mark of the order has to be on disk, or a push after
    // a restart would grant it twice.
    EXPECT_EQ(committed().count("iap.grantedOrder.12"), 1u);

    clearToasts();
    PurchaseManager::buyProduct(PackageType::Diamond3);
    push({{14, "gem.3"}});
    EXPECT_EQ(DiamondCurrency::value(), 900);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(failures.empty());

    // A known product pushed while nothing is pending (bought on another run) is still ours.
    push({{15, "gem.3"}});
    EXPECT_EQ(DiamondCurrency::value(), 1200);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Diamond3), 3);
}

TEST_F(ZulIapTest, AnOrderPushedAgainOnlyConsumesAndLeavesTheNextPurchasePending) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    paymentAnswered(6);
    push({{6, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);

    // The consume did not reach the store: it pushes order 6 again while a second one is bought.
    PurchaseManager::buyProduct(PackageType::Gold1);
    // Order 6 carries the same product as the pending purchase, so the product name cannot tell
    // old from new; the mark of the order does.
    push({{6, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1") << "the old order does not pay the new purchase";
    // A push without the pending product's new order means failure only once the payment has
    // answered. Until then the purchase is still open.
    EXPECT_TRUE(failures.empty()) << "the second payment has not answered yet";
    paymentCancelled();
    EXPECT_EQ(failures, std::vector<std::string>{"gold.1"});
    EXPECT_FALSE(ZulIap::pendingProductId());

    // Late messages of a payment already settled change nothing.
    paymentAnswered(6);
    paymentCancelled();
    push({{6, "gold.1"}});
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Gold1), 1);
    // One consume per push of order 6: asking again is how the store finally learns of it,
    // although the grant ran once.
    EXPECT_EQ(consumed(), (std::vector<std::string>{"6", "6", "6"}));
}

TEST_F(ZulIapTest, TwoOverlappingPurchasesAreBothGranted) {
    PurchaseManager::buyProduct(PackageType::Diamond3);
    // Replaces the pending product, which is gold.1 from here on. Order 31 is granted all the
    // same, because its product is known.
    PurchaseManager::buyProduct(PackageType::Gold1);  // before the first one's push
    push({{31, "gem.3"}});
    EXPECT_EQ(DiamondCurrency::value(), 600);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1");
    paymentAnswered(32);
    push({{32, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(consumed(), (std::vector<std::string>{"31", "32"}));
}

TEST_F(ZulIapTest, AKillAtEachCommitOfAPurchaseGrantsOnce) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    restartApp();  // paid, then killed before the store's push
    // The pending product was saved when the purchase started, so it is there again after the
    // kill.
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1");
    push({{6, "gold.1"}});
    push({{6, "gold.1"}});  // the same push again before the consume took
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(consumed(), (std::vector<std::string>{"6", "6"}));

    restartApp();  // granted and committed, killed before the consume reached the store
    push({{6, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Gold1), 1);
    // Just one, because the calls recorded before the restart were cleared when the bridge
    // started.
    EXPECT_EQ(consumed(), std::vector<std::string>{"6"});
}

TEST_F(ZulIapTest, AGrantWhoseCommitFailsIsNotConsumedAndIsGrantedAfterTheRestart) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    {
        // Makes the store refuse this one key. The count, the gold and the order mark belong to
        // the same commit, so all of them are lost together. The guard ends with the block, before
        // the app starts again.
        RefusedKey refused(store.file(), "iap.purchasedCount.Gold1");
        push({{9, "gold.1"}});  // the grant's commit fails whole, and the app dies
        EXPECT_TRUE(consumed().empty()) << "a consumed order is never pushed again";
    }
    restartApp();
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(committed().count("iap.grantedOrder.9"), 0u);
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1") << "cleared only with the grant";

    // The next purchase replaces the pending product; the store still holds order 9.
    PurchaseManager::buyProduct(PackageType::Diamond3);
    // Order 9 is no longer for the pending product but carries no mark, so it is granted now,
    // once, next to the new order.
    push({{9, "gold.1"}, {10, "gem.3"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(DiamondCurrency::value(), 600);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Gold1), 1);
    EXPECT_EQ(consumed(), (std::vector<std::string>{"9", "10"}));

    // A purchase whose record cannot be saved takes no money.
    RefusedKey refused(store.file(), "iap.cachedPurchasingGood");
    native->clearCalls();
    PurchaseManager::buyProduct(PackageType::Gold1);
    EXPECT_TRUE(native->callsOf("startPayment").empty());
    EXPECT_EQ(failures, std::vector<std::string>{"gold.1"});
}

// What comes with a package beyond its reward list is in the purchase's own commit, whatever
// screen is open: here none, the order pushed at the next start.
TEST_F(ZulIapTest, APackagesExtrasComeWithItsGrantAndSurviveOnlyWithIt) {
    struct Case {
        PackageType type;
        const char* pid;
        // A check of its own per package, because the extras live in different places: currencies,
        // purchase records or timed rewards.
        std::function<bool()> granted;
    };
    const std::vector<Case> cases = {
        {PackageType::AdFree, "adfree",
         [] { return DiamondCurrency::value() == 3500 && FreeAdTicketCurrency::value() == 10 && PurchaseManager::checkIsPurchasedNoAds(); }},
        {PackageType::CurrencyBundle, "pack.30",
         [] { return PurchaseManager::getClaimedCount30LegendPack() == 1 && PurchaseManager::getLastDayClaimed30LegendPack() == 20261230; }},
        {PackageType::MythicHero1, "hero.mythic",
         [] { return TimedRewardManager::getRewardSnapshot(TimedRewardId::MythicHero1, false).availableCount == 0; }},
    };
    // Raised before use, so the cases run with orders 41, 42 and 43. The retry in a case pushes
    // the same number as the refused attempt.
    std::int64_t order = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pid);
        // Wipes the balances, counts and marks of the case before, and saves so that the wipe
        // itself outlasts the restart.
        engine::PrefStore::deleteAll();
        engine::PrefStore::save();
        restartApp();
        PurchaseManager::buyProduct(c.type);
        restartApp();
        {
            RefusedKey refused(store.file(), "iap.grantedOrder." + std::to_string(++order));
            push({{order, c.pid}});
        }
        // Drops what is in memory, so the check sees what was committed. The restart after the
        // second push serves the same purpose for the successful grant.
        restartApp();
        EXPECT_FALSE(c.granted()) << "a refused grant leaves none of it";
        push({{order, c.pid}});
        restartApp();
        EXPECT_TRUE(c.granted());
        EXPECT_EQ(PurchaseManager::getPurchasedCount(c.type), 1);
    }
}

TEST_F(ZulIapTest, ARefusedOrMissingPaymentIsReportedAsFailed) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    paymentCancelled();
    EXPECT_EQ(failures, std::vector<std::string>{"gold.1"});

    PurchaseManager::buyProduct(PackageType::Gold1);
    // The payment has answered, so a push without gold.1 settles the matter: the purchase is
    // reported as failed, while the diamond order that did arrive is granted and consumed.
    paymentAnswered(7);
    push({{8, "gem.3"}});  // paid, and the pending consumable is not among them
    EXPECT_EQ(failures, (std::vector<std::string>{"gold.1", "gold.1"}));
    EXPECT_EQ(consumed(), std::vector<std::string>{"8"});

    KelvraSDKNativeStandIn::uninstall();  // no store at all
    PurchaseManager::buyProduct(PackageType::Gold1);
    EXPECT_EQ(failures.size(), 3u);
    // The registry has no package of this type, so there is no pid to report and no failure event
    // is raised.
    PurchaseManager::buyProduct(PackageType::Diamond5);  // no such package: nothing at all
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_EQ(GoldCurrency::value(), 0);
}

TEST_F(ZulIapTest, ATowerPackUnlocksItsTowerAndRitualPassesCountAsOwned) {
    // The tower number travels in the saved record: 7 * 10000 + 29 = 70029. At the grant it
    // decides which tower is unlocked.
    PurchaseManager::buyProduct(PackagePurchaseRecord(PackageType::EternalTower, 7, 0));
    EXPECT_EQ(engine::PrefStore::getInt("iap.cachedPurchasingGood"), 70029);
    push({{21, "tower.eternal"}});
    EXPECT_TRUE(TowerManager::sLevel->isOwned(7));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::EternalTower), 1);
    EXPECT_EQ(PurchaseManager::getLastDayPurchasedPackage(PackageType::EternalTower), 20261230);

    // Listed as one-time: marked and not counted; listed as consumable: counted, then marked.
    ZulIap::shopItems = {{shopItem("pass.king", ZulIap::kItemTypeOneTime), shopItem("gold.1", ZulIap::kItemTypeConsumable)}};
    PurchaseManager::buyProduct(PackageType::SoulRitualKing);
    KelvraSDKNS::OneTimeItemList owned;
    owned.oneTimeItems.push_back({});
    owned.oneTimeItems.back().itemId = "pass.king";
    // A one-time product arrives through the list of owned items and not through a push of
    // unconsumed orders, so the listener is called directly here.
    iap->getOneTimeItems(&owned);
    EXPECT_TRUE(PurchaseManager::isOneTimeProductPurchased("pass.king"));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::SoulRitualKing), 0);

    ZulIap::shopItems = {{shopItem("pass.king", ZulIap::kItemTypeConsumable)}};
    // Removes the mark left by the first half, so the check below proves that the consumable route
    // sets it again.
    engine::PrefStore::deleteKey("iap.oneTime.pass.king");
    PurchaseManager::buyProduct(PackageType::SoulRitualKing);
    push({{22, "pass.king"}});
    EXPECT_TRUE(PurchaseManager::isOneTimeProductPurchased("pass.king"));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::SoulRitualKing), 1);
}

TEST_F(ZulIapTest, PricesComeFromTheStoreOnceItsListArrives) {
    // Without a store list the price is made from the package's own 499. Diamond5 has no package,
    // so a fixed text stands in.
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond3), "$4.99");
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond5), PurchaseManager::kNoPriceText);
    // The store's text is shown as it comes, with its own currency sign and decimal comma.
    ZulIap::shopItems = {{shopItem("gem.3", ZulIap::kItemTypeConsumable, "4,99 €")}};
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond3), "4,99 €");

    int changes = 0;
    struct Counter : EventListener<SubscriptionChangedEvent> {
        int* n;
        void OnEvent(SubscriptionChangedEvent) override { ++*n; }
    } counter;
    counter.n = &changes;
    // The counter is a local object, so it has to be removed from the bus before the test returns.
    EventBus::AddListener<SubscriptionChangedEvent>(&counter);
    // Three calls, two changes: unset to true, true to true, true to false.
    PurchaseManager::setPurchasedSubscription("vip", true);
    PurchaseManager::setPurchasedSubscription("vip", true);
    PurchaseManager::setPurchasedSubscription("vip", false);
    EventBus::RemoveListener<SubscriptionChangedEvent>(&counter);
    EXPECT_EQ(changes, 2) << "an unchanged mark raises nothing";
}

}  // namespace
}  // namespace Quorin::test

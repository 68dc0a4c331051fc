#include "Framework/Ad/ZulIap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/CurrencyStore.h"
#include "Helper/TowerManager.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "Meta/IapMeta.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {
namespace {

using KelvraSDKNS::KelvraSDKNativeStandIn;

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
        registry.listProductPackage = {
            package(PackageType::Diamond3, "gem.3", 499, {PackageItem(RewardType::Diamond, 300, 0)}),
            package(PackageType::EternalTower, "tower.eternal", 999),
            package(PackageType::SoulRitualKing, "pass.king", 1999),
            package(PackageType::Gold1, "gold.1", 99, {PackageItem(RewardType::Gold, 5000, 0)}),
        };
        towers = std::make_unique<TowerManager>();
        towers->init();
        engine::Clock::set(*engine::DateTime::make(2026, 12, 30, 12));
        startBridge();
        EventBus::AddListener<PurchaseSuccessEvent>(this);
        EventBus::AddListener<PurchaseFailedEvent>(this);
    }
    void TearDown() override {
        EventBus::RemoveListener<PurchaseSuccessEvent>(this);
        EventBus::RemoveListener<PurchaseFailedEvent>(this);
        KelvraSDKNativeStandIn::uninstall();
        ZulIap::shopItems.reset();
        ZulIap::oneTimeItems.clear();
        ZulIap::subscriptionItems.clear();
        engine::Clock::useSystemTime();
        towers.reset();
        StoreTest::TearDown();
    }
    void OnEvent(PurchaseSuccessEvent e) override { successes.push_back(e.packageType); }
    void OnEvent(PurchaseFailedEvent e) override { failures.push_back(e.pid); }

    void startBridge() {
        iap = engine::SceneObject::create("iap")->addComponent<ZulIap>();
        engine::SceneObject::create("iapMeta")->addComponent<IapMeta>();
    }
    // The app killed and started again: unsaved writes gone, the scene objects new.
    void restartApp() {
        engine::SceneObject::destroy(iap->owner());
        if (IapMeta* meta = IapMeta::instance()) engine::SceneObject::destroy(meta->owner());
        step();
        restart();
        towers = std::make_unique<TowerManager>();
        towers->init();
        startBridge();
    }
    void push(std::vector<std::pair<std::int64_t, std::string>> items) {
        KelvraSDKNS::PurchaseItems pushed;
        for (auto& [order, pid] : items) {
            KelvraSDKNS::UnconsumeItem item;
            item.gameOrderId = order;
            item.itemId = pid;
            pushed.unconsumeItems.push_back(item);
        }
        iap->getPurchaseItems(&pushed);
    }
    std::vector<std::string> consumed() const {
        std::vector<std::string> out;
        for (const auto& c : native->callsOf("consumeItem")) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }

    PersistenceAsset registry;
    std::unique_ptr<TowerManager> towers;
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    ZulIap* iap = nullptr;
    std::vector<PackageType> successes;
    std::vector<std::string> failures;
};

TEST_F(ZulIapTest, AFirstDiamondPackIsDoubledAndEveryPushedItemIsConsumed) {
    PurchaseManager::buyProduct(PackageType::Diamond3);
    ASSERT_EQ(native->callsOf("startPayment").size(), 1u);
    EXPECT_EQ(std::get<std::string>(native->callsOf("startPayment")[0].args.at(0)), "gem.3");
    EXPECT_EQ(ZulIap::pendingProductId(), "gem.3");

    push({{11, "gold.1"}, {12, "gem.3"}});
    EXPECT_EQ(successes, std::vector<PackageType>{PackageType::Diamond3});
    EXPECT_EQ(consumed(), (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(DiamondCurrency::value(), 600);
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(IapMeta::kFirstPurchaseDoubledText), 1.5f}}));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Diamond3), 1);
    EXPECT_EQ(PurchaseManager::getLastDayPurchasedPackage(PackageType::Diamond3), 20261230);
    EXPECT_EQ(GoldCurrency::value(), 0) << "an item bought in no purchase of ours grants nothing";
    EXPECT_FALSE(ZulIap::pendingProductId());

    clearToasts();
    PurchaseManager::buyProduct(PackageType::Diamond3);
    push({{13, "gem.3"}});
    EXPECT_EQ(DiamondCurrency::value(), 900);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(ZulIapTest, APushThatRepeatsOrComesAfterARestartGrantsOnce) {
    push({{5, "gem.3"}});  // nothing pending: only consumed
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(DiamondCurrency::value(), 0);

    PurchaseManager::buyProduct(PackageType::Gold1);
    restartApp();  // paid, then killed before the store's push
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1");
    push({{6, "gold.1"}});
    push({{6, "gold.1"}});  // the same push again before the consume took
    EXPECT_EQ(GoldCurrency::value(), 5000);

    restartApp();  // granted and committed; the store pushes the unconsumed item once more
    push({{6, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Gold1), 1);
    EXPECT_EQ(consumed(), (std::vector<std::string>{"5", "6", "6", "6"}));
}

TEST_F(ZulIapTest, AGrantWhoseCommitFailsIsGrantedAfterTheRestart) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    {
        RefusedKey refused(store.file(), "iap.purchasedCount.Gold1");
        push({{9, "gold.1"}});  // the grant's commit fails whole, and the app dies
    }
    restartApp();
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(ZulIap::pendingProductId(), "gold.1") << "cleared only with the grant";
    push({{9, "gold.1"}});
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::Gold1), 1);
}

TEST_F(ZulIapTest, ARefusedOrMissingPaymentIsReportedAsFailed) {
    PurchaseManager::buyProduct(PackageType::Gold1);
    KelvraSDKNS::State refused(3, "cancelled");
    KelvraSDKNS::KelvraSDKAccount::instance().startPaymentFail(&refused);
    EXPECT_EQ(failures, std::vector<std::string>{"gold.1"});

    PurchaseManager::buyProduct(PackageType::Gold1);
    push({{8, "gem.3"}});  // the pending consumable is not among them
    EXPECT_EQ(failures, (std::vector<std::string>{"gold.1", "gold.1"}));
    EXPECT_EQ(consumed(), std::vector<std::string>{"8"});

    KelvraSDKNativeStandIn::uninstall();  // no store at all
    PurchaseManager::buyProduct(PackageType::Gold1);
    EXPECT_EQ(failures.size(), 3u);
    PurchaseManager::buyProduct(PackageType::Diamond5);  // no such package: nothing at all
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(GoldCurrency::value(), 0);
}

TEST_F(ZulIapTest, ATowerPackUnlocksItsTowerAndRitualPassesCountAsOwned) {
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
    iap->getOneTimeItems(&owned);
    EXPECT_TRUE(PurchaseManager::isOneTimeProductPurchased("pass.king"));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::SoulRitualKing), 0);

    ZulIap::shopItems = {{shopItem("pass.king", ZulIap::kItemTypeConsumable)}};
    engine::PrefStore::deleteKey("iap.oneTime.pass.king");
    PurchaseManager::buyProduct(PackageType::SoulRitualKing);
    push({{22, "pass.king"}});
    EXPECT_TRUE(PurchaseManager::isOneTimeProductPurchased("pass.king"));
    EXPECT_EQ(PurchaseManager::getPurchasedCount(PackageType::SoulRitualKing), 1);
}

TEST_F(ZulIapTest, PricesComeFromTheStoreOnceItsListArrives) {
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond3), "$4.99");
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond5), PurchaseManager::kNoPriceText);
    ZulIap::shopItems = {{shopItem("gem.3", ZulIap::kItemTypeConsumable, "4,99 €")}};
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond3), "4,99 €");

    int changes = 0;
    struct Counter : EventListener<SubscriptionChangedEvent> {
        int* n;
        void OnEvent(SubscriptionChangedEvent) override { ++*n; }
    } counter;
    counter.n = &changes;
    EventBus::AddListener<SubscriptionChangedEvent>(&counter);
    PurchaseManager::setPurchasedSubscription("vip", true);
    PurchaseManager::setPurchasedSubscription("vip", true);
    PurchaseManager::setPurchasedSubscription("vip", false);
    EventBus::RemoveListener<SubscriptionChangedEvent>(&counter);
    EXPECT_EQ(changes, 2) << "an unchanged mark raises nothing";
}

}  // namespace
}  // namespace Quorin::test

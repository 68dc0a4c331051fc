/*
 * Gives the shop tests a fixed date, known offer amounts, a popup queue and helpers to build
 * packages and the cells that sell them. A test adds its packages with package() and iap(), then
 * creates a cell with cell(), or with make() and on() when it has more fields to set before the
 * first frame. Results can be read from the reward list on screen and from the count of reward
 * events. The clock, the event bus and the purchase and ad state are process-wide, so TearDown
 * puts them back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/SceneObject.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {

// The shop's popups over a registry of the packages a test adds, a popup queue in the scene, and
// the clock on Wednesday 2024-03-13 at noon.
class ShopTest : public WorldPopupTest {
protected:
    struct Rewarded : EventListener<OnProductPackageRewarded> {
        int count = 0;
        void OnEvent(OnProductPackageRewarded) override { ++count; }
    };

    void SetUp() override {
        WorldPopupTest::SetUp();
        engine::Clock::set(kStart);
        queue = engine::SceneObject::create("Queue")->addComponent<PopupQueueMeta>();
        // The shipped resource offers, which the tests' amounts follow.
        registry.resourceOffers = {.staminaDiamondPrice = 60,
                                   .staminaForDiamonds = 15,
                                   .staminaForAd = 5,
                                   .adFreeBonusDiamonds = 3500,
                                   .adFreeBonusFreeAdTickets = 10,
                                   .freeDiamondAmount = 50,
                                   .freeDiamondsPerDay = 5,
                                   .freeAdTicketsForAds = 2,
                                   .freeAdTicketsForPlaying = 2,
                                   .freeAdTicketsForPurchase = 3,
                                   .dailyDealDiamonds = 1800,
                                   .dailyDealHearts = 25,
                                   .dailyDealFreeAdTickets = 5};
        // The bus is given the address of a member, so the listener has to be removed before the
        // fixture is destroyed.
        EventBus::AddListener<OnProductPackageRewarded>(&rewarded);
        // Cleared here and again in TearDown, so that neither an earlier test nor this one leaks
        // into the next.
        PurchaseManager::isPurchasedNoAds = false;
        AdHelper::adShowingCount = 0;
    }
    void TearDown() override {
        EventBus::RemoveListener<OnProductPackageRewarded>(&rewarded);
        PurchaseManager::isPurchasedNoAds = false;
        AdHelper::adShowingCount = 0;
        WorldPopupTest::TearDown();
        // Comes last, so that the base class still tears down on the test's clock.
        engine::Clock::useSystemTime();
    }

    void package(PackageType type, PackagePricing pricing, std::vector<PackageItem> lines) {
        auto asset = std::make_shared<ProductPackageAsset>();
        asset->packageType = type;
        asset->packagePricing = std::move(pricing);
        asset->listPackage = std::move(lines);
        registry.listProductPackage.push_back(asset);
    }
    // The price is in hundredths, so 1499 stands for 14.99.
    static PackagePricing iap(const std::string& pid, int price) {
        PackagePricing p(PriceCurrency::Iap, price);
        p.pid = pid;
        return p;
    }

    // A cell of its own on the scene, made inactive so that the test sets its fields first.
    template <typename Item>
    static Item* make(PackageType type) {
        engine::SceneObject* o = engine::SceneObject::create("Cell").get();
        // Switched off before the component is added, so its start-up waits for on() and finds the
        // fields already set.
        o->setActive(false);
        auto* item = o->addComponent<Item>();
        item->packageType = type;
        return item;
    }
    // Switched on and past its first frame.
    template <typename Item>
    static Item* on(Item* item) {
        item->owner()->setActive(true);
        step();
        return item;
    }
    template <typename Item>
    static Item* cell(PackageType type) {
        return on(make<Item>(type));
    }

    // The reward list on screen, when it is.
    PopupListPackageReward* shownList() const { return hub->shownPopup<PopupListPackageReward>(); }
    void closeShown(Popup* popup) {
        // A null popup fails the test and returns here, before Close() would use it.
        ASSERT_NE(popup, nullptr);
        popup->Close();
        step(3);
    }
    static std::vector<std::pair<RewardType, int>> linesOf(const PopupListPackageReward* list) {
        // Keeps the order and drops everything but type and amount, so a whole list can be
        // compared in one expectation.
        std::vector<std::pair<RewardType, int>> out;
        for (const PackageItem& line : list->listReward) out.emplace_back(line.rewardType, line.amount);
        return out;
    }
    // Counts from the present clock, so calls add up. From the starting noon, 0.5 adds 43200 s and
    // reaches midnight, the start of Thursday.
    static void moveClock(double days) { engine::Clock::set(engine::Clock::now().addSeconds(days * 86400)); }

    static inline const engine::DateTime kStart{2024, 3, 13, 12, 0, 0};
    PersistenceAsset registry;
    PopupQueueMeta* queue = nullptr;
    Rewarded rewarded;
};

}  // namespace Quorin::test

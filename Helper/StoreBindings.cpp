/*
 * Fills in the function hooks through which the on-screen counters, the ad helper and the purchase
 * manager reach the stores and the product registry, so those classes need not depend on them
 * directly. Each hook looks up its value when called, not when bound. Calling bind again just
 * assigns the same hooks.
 */
#include "Helper/StoreBindings.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/UiResourceCoin.h"
#include "Framework/Ui/UiResourceCrystal.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Framework/Ui/UiResourceFreeAdTicket.h"
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"
#include "Framework/Ui/UiResourceGoldenKey.h"
#include "Framework/Ui/UiResourceMagicRune.h"
#include "Framework/Ui/UiResourceSoulDungeonTicket.h"
#include "Framework/Ui/UiResourceStamina.h"
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"
#include "Framework/Ui/UiResourceTimeRune.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

namespace {

// Links one counter class and one currency store in both directions: the counter pulls its amount
// from the store, and the store triggers the redraw of the counters. Counter needs static
// amountSource and refreshAll, and Store needs static value and refreshCounters.
template <typename Counter, typename Store>
void bindCurrency() {
    Counter::amountSource = [] { return static_cast<int>(Store::value()); };
    Store::refreshCounters = &Counter::refreshAll;
}

}  // namespace

void StoreBindings::bind() {
    bindCurrency<UiResourceCoin, GoldCurrency>();
    bindCurrency<UiResourceCrystal, CrystalCurrency>();
    bindCurrency<UiResourceDiamond, DiamondCurrency>();
    bindCurrency<UiResourceFreeAdTicket, FreeAdTicketCurrency>();
    bindCurrency<UiResourceGoldDungeonTicket, GoldDungeonTicketCurrency>();
    bindCurrency<UiResourceGoldenKey, GoldenKeyCurrency>();
    bindCurrency<UiResourceMagicRune, MagicRuneCurrency>();
    bindCurrency<UiResourceSoulDungeonTicket, SoulDungeonTicketCurrency>();
    bindCurrency<UiResourceTimeDungeonTicket, TimeDungeonTicketCurrency>();
    bindCurrency<UiResourceTimeRune, TimeRuneCurrency>();
    // Bound by hand because StaminaStore offers stamina() where the template expects value().
    UiResourceStamina::amountSource = [] { return static_cast<int>(StaminaStore::stamina()); };
    StaminaStore::refreshCounters = &UiResourceStamina::refreshAll;
    UiResourceFreeAdTicket::ticketWaiting = &freeAdTicketWaiting;
    AdHelper::ticketCount = [] { return FreeAdTicketCurrency::value(); };
    AdHelper::spendTicket = [] {
        FreeAdTicketCurrency::update(-1, true, false);
        // The counters are redrawn after the ticket is taken off, so they show the reduced count.
        FreeAdTicketCurrency::refreshUi();
    };
    // The registry holds its packages for the whole run.
    PurchaseManager::packagePricing = [](PackageType type) -> const PackagePricing* {
        // Looked up on each call, so a registry that appears after binding is still found. Without
        // a registry, or without a package of this type, the caller gets null.
        const PersistenceAsset* registry = PersistenceAsset::instance();
        const auto asset = registry ? registry->getProductPackage(type) : nullptr;
        return asset ? &asset->packagePricing : nullptr;
    };
    PurchaseManager::packageTypeOfPid = [](const std::string& pid) {
        const PersistenceAsset* registry = PersistenceAsset::instance();
        // An empty id stops here, so it cannot match a package whose own pid is empty.
        if (!registry || pid.empty()) return PackageType::None;
        // Null entries are skipped, and the first package with the id wins.
        for (const auto& asset : registry->listProductPackage)
            if (asset && asset->pid() == pid) return asset->packageType;
        return PackageType::None;
    };
}

bool StoreBindings::freeAdTicketWaiting() {
    // Counts the tickets ready now for one timed reward.
    auto available = [](TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; };
    // Exactly one must be left: a count of 2 or more does not make this test true, and neither
    // does 0.
    if (available(TimedRewardId::FreeAdTicketWatchAd) == 1) return true;
    // The count is tested first, so the online time is read only while a 30-minute ticket is
    // available.
    if (available(TimedRewardId::FreeAdTicket30Mins) > 0 &&
        DateUtility::getNowOnlineTimeInDay() >= UiResourceFreeAdTicket::kOnlineSecondsFor30MinTicket)
        return true;
    return available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

}  // namespace Quorin

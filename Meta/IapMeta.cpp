/*
 * Turns a purchase event into saved goods. OnEvent looks up the package, marks one-time products
 * and subscriptions as owned and stops there, and otherwise counts the purchase, branches on the
 * package type and ends in grantWithPackage for the extras. Reward lists go through
 * showGrantedRewards, where either the popup or the direct save stores them, not both. Several
 * copies of the component may listen, but only the one held in instance_ grants.
 */
#include "Meta/IapMeta.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/PackageRewardService.h"
#include "Helper/TimedRewardManager.h"
#include "Helper/TowerManager.h"

namespace Quorin {

namespace {
constexpr const char* kLogTopic = "IapMeta";

// Both tests compare enum positions, so the packs of a kind must stay next to each other in
// PackageType: a value put between Diamond1 and Diamond5 would be granted as a diamond pack.
bool isDiamondPack(PackageType t) { return t >= PackageType::Diamond1 && t <= PackageType::Diamond5; }
bool isRitualPass(PackageType t) { return t >= PackageType::SoulRitualMage && t <= PackageType::SoulRitualDivine; }

// The shop's limited products and the counter of each one's purchases.
TimedRewardId limitCounterOf(PackageType t) {
    switch (t) {
        case PackageType::MythicHero1: return TimedRewardId::MythicHero1;
        case PackageType::MythicRelic1: return TimedRewardId::MythicRelic1;
        case PackageType::LegendaryRelic1: return TimedRewardId::LegendaryRelic1;
        case PackageType::ExclusiveGrowthBundle: return TimedRewardId::ExclusiveGrowthBundle;
        case PackageType::HeartBundle: return TimedRewardId::HeartBundle;
        default: return TimedRewardId::None;
    }
}

// What comes with a package beyond its own reward list, saved with it whatever screen is open.
void grantWithPackage(PackageType type) {
    if (const TimedRewardId counter = limitCounterOf(type); counter != TimedRewardId::None)
        TimedRewardManager::countToNextReward(counter, 1);
    // Claims already under way are left as they are: with a claimed count of 4, another purchase
    // changes neither the day nor the count.
    if (type == IapMeta::kThirtyDayPack && PurchaseManager::getClaimedCount30LegendPack() == 0) {
        // The purchase is the pack's first day.
        PurchaseManager::setLastDayClaimed30LegendPack(DateUtility::getNowDateInt());
        PurchaseManager::setClaimedCount30LegendPack(1);
    }
    if (type == PackageType::AdFree) {
        DiamondCurrency::update(PersistenceAsset::offers().adFreeBonusDiamonds, true, true);
        FreeAdTicketCurrency::update(PersistenceAsset::offers().adFreeBonusFreeAdTickets, true, true);
    }
}
}  // namespace

// The first one grants for the run; a copy made when the first scene loads again never does.
void IapMeta::onCreate() {
    if (!instance_) instance_ = engine::Handle<IapMeta>(this);
    PurchaseManager::init();
}

void IapMeta::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void IapMeta::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void IapMeta::onDestroy() {
    // A copy that goes away must not clear the handle of the one that grants.
    if (instance_.get() == this) instance_ = {};
}

void IapMeta::OnEvent(PurchaseSuccessEvent event) {
    // Copies hear the event too; without this test one payment would be granted once per enabled
    // copy.
    if (instance_.get() != this) return;
    const PackageType type = event.packageType;
    engine::Log::info(kLogTopic, "purchased: " + std::string(toString(type)));
    if (type == PackageType::None) return;
    const std::shared_ptr<ProductPackageAsset> package = PackageRewardService::getPackageAsset(type);
    if (!package) return;
    const std::string& pid = package->pid();

    // Lives until the function returns, so the early returns below also keep their writes inside
    // the batch.
    engine::PrefStore::Batch batch;
    if (PurchaseManager::isOneTimeProduct(pid)) {
        PurchaseManager::setPurchasedOneTimeProduct(pid);
        return;
    }
    if (PurchaseManager::isSubscriptionProduct(pid)) {
        PurchaseManager::setPurchasedSubscription(pid, true);
        return;
    }
    const PackagePurchaseRecord record(type, event.itemId, 0);
    engine::Log::info(kLogTopic, "record: " + std::string(toString(record.packageType)) + " extra " +
                                     std::to_string(record.extraValue) + " item " + std::to_string(record.itemId));
    // The count includes this purchase, so 1 means the first one.
    const std::int32_t count = PurchaseManager::increasePurchasedCount(type);
    PurchaseManager::setLastDayPurchasedPackage(DateUtility::getNowDateInt(), type);

    if (isDiamondPack(record.packageType)) {
        std::vector<PackageItem> rewards = PackageRewardService::buildListPackageItem(type, 1);
        if (count == 1) {
            if (CanvasGlobal* hub = CanvasGlobal::instance())
                hub->showToast(std::string(kFirstPurchaseDoubledText), kToastLifeTime);
            // Inserting a vector's own range into itself is undefined, since growth can move the
            // elements; the copy turns {A, B} into {A, B, A, B}.
            const std::vector<PackageItem> once = rewards;
            rewards.insert(rewards.end(), once.begin(), once.end());
        }
        showGrantedRewards(std::move(rewards));
    } else if (record.packageType == PackageType::EternalTower) {
        if (!TowerManager::sLevel)
            engine::Log::report(engine::Log::Level::Error, kLogTopic, "no tower store: tower not granted");
        else if (record.itemId == 0)
            engine::Log::report(engine::Log::Level::Error, kLogTopic, "tower pack paid with no tower named: not granted");
        else
            TowerManager::sLevel->setOwned(record.itemId);
    } else if (isRitualPass(record.packageType)) {
        PurchaseManager::setPurchasedOneTimeProduct(pid);
    } else {
        showGrantedRewards(package->listPackage);
    }
    grantWithPackage(type);
}

void IapMeta::showGrantedRewards(std::vector<PackageItem> list) {
    // Validated before the branch, so the popup and the direct save get the same list.
    list = PackageRewardService::validateListPackageItem(list, 1.0f);
    if (CanvasGlobal* hub = CanvasGlobal::instance()) {
        try {
            hub->showPopupListPackageReward(list, "", true);
            // Leaving here keeps the fallback below from saving the same list a second time.
            return;
        } catch (const PopupTemplateError& e) {
            engine::Log::error(kLogTopic, e.what());
        }
    }
    // Paid for: saved even when the list cannot show.
    PackageRewardService::saveReward(list);
}

}  // namespace Quorin

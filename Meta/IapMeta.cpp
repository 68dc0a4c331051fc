#include "Meta/IapMeta.h"

#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/PackageRewardService.h"
#include "Helper/TowerManager.h"

namespace Quorin {

namespace {
constexpr const char* kLogTopic = "IapMeta";

bool isDiamondPack(PackageType t) { return t >= PackageType::Diamond1 && t <= PackageType::Diamond5; }
bool isRitualPass(PackageType t) { return t >= PackageType::SoulRitualMage && t <= PackageType::SoulRitualDivine; }
}  // namespace

// The first one grants for the run; a copy made when the first scene loads again never does.
void IapMeta::onCreate() {
    if (!instance_) instance_ = engine::Handle<IapMeta>(this);
    PurchaseManager::init();
}

void IapMeta::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void IapMeta::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void IapMeta::onDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void IapMeta::OnEvent(PurchaseSuccessEvent event) {
    if (instance_.get() != this) return;
    const PackageType type = event.packageType;
    engine::Log::info(kLogTopic, "purchased: " + std::string(toString(type)));
    if (type == PackageType::None) return;
    const std::shared_ptr<ProductPackageAsset> package = PackageRewardService::getPackageAsset(type);
    if (!package) return;
    const std::string& pid = package->pid();

    engine::PrefStore::Batch batch;
    if (PurchaseManager::isOneTimeProduct(pid)) {
        PurchaseManager::setPurchasedOneTimeProduct(pid);
        return;
    }
    if (PurchaseManager::isSubscriptionProduct(pid)) {
        PurchaseManager::setPurchasedSubscription(pid, true);
        return;
    }
    const PackagePurchaseRecord record = PurchaseManager::getCachedPurchasingGood();
    engine::Log::info(kLogTopic, "record: " + std::string(toString(record.packageType)) + " extra " +
                                     std::to_string(record.extraValue) + " item " + std::to_string(record.itemId));
    const std::int32_t count = PurchaseManager::increasePurchasedCount(type);
    PurchaseManager::setLastDayPurchasedPackage(DateUtility::getNowDateInt(), type);

    if (isDiamondPack(record.packageType)) {
        std::vector<PackageItem> rewards = PackageRewardService::buildListPackageItem(type, 1);
        if (count == 1) {
            if (CanvasGlobal* hub = CanvasGlobal::instance())
                hub->showToast(std::string(kFirstPurchaseDoubledText), kToastLifeTime);
            const std::vector<PackageItem> once = rewards;
            rewards.insert(rewards.end(), once.begin(), once.end());
        }
        showGrantedRewards(std::move(rewards));
    } else if (record.packageType == PackageType::EternalTower) {
        if (TowerManager::sLevel) TowerManager::sLevel->setOwned(record.itemId);
        else
            engine::Log::report(engine::Log::Level::Error, kLogTopic, "no tower store: tower not granted");
    } else if (isRitualPass(record.packageType)) {
        PurchaseManager::setPurchasedOneTimeProduct(pid);
    } else {
        showGrantedRewards(package->listPackage);
    }
}

void IapMeta::showGrantedRewards(std::vector<PackageItem> list) {
    list = PackageRewardService::validateListPackageItem(list, 1.0f);
    if (CanvasGlobal* hub = CanvasGlobal::instance()) {
        try {
            hub->showPopupListPackageReward(list, "", true);
            return;
        } catch (const PopupTemplateError& e) {
            engine::Log::error(kLogTopic, e.what());
        }
    }
    // Paid for: saved even when the list cannot show.
    PackageRewardService::saveReward(list);
}

}  // namespace Quorin

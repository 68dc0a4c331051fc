/*
 * Shows store products as shop cells and starts their purchase through PurchaseManager. A
 * PurchaseSuccessEvent of the cell's own type runs onPurchased, which leads to refreshState, where
 * the variants draw a limit, a banner, a buy button or the daily claim state. The plain cell
 * subscribes while enabled; the limited and 30-day cells subscribe at creation and replace the
 * enable and disable handlers so that they stay subscribed. Most cells grant nothing themselves;
 * the exception is the 30-day claim, which saves its chest before showing it.
 */
#include "Popup/ItemPackageIap.h"

#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/PackageRewardService.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/PopupOpenChest.h"

namespace Quorin {

// ---- ItemPackageIap

void ItemPackageIap::onEnable() {
    EventListening::StartEventListener<PurchaseSuccessEvent>(this);
    refreshState();
}

void ItemPackageIap::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap::onFirstFrame() {
    packageAsset = PackageRewardService::getPackageAsset(packageType);
    if (packageAsset) {
        const auto& lines = packageAsset->listPackage;
        // Stops at the shorter list: three package lines with two authored labels fill the two
        // labels and leave the third line unshown.
        for (std::size_t i = 0; i < lines.size() && i < listTextRewardAmount.size(); ++i)
            if (engine::Text* t = listTextRewardAmount[i].get()) t->text = NumberFormatter::formatNumber(lines[i].amount);
    }
    if (engine::Text* t = textPrice.get()) t->text = PurchaseManager::getFormattedLocalizedPrice(packageType);
    refreshState();
}

void ItemPackageIap::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType == packageType) onPurchased();
}

void ItemPackageIap::onPurchased() {
    refreshState();
    // The purchase flow may hear the same event after this cell and count the purchase then.
    if (isActiveAndEnabled()) ComponentExtensions::invokeDelayed(*this, 0, [this] { refreshState(); });
}

void ItemPackageIap::onClickButtonPurchase() {
    // packagePricing is a replaceable lookup and may be unset, so it is tested before being
    // called.
    const PackagePricing* pricing = PurchaseManager::packagePricing ? PurchaseManager::packagePricing(packageType) : nullptr;
    if (pricing && PurchaseManager::isValidPid(pricing->pid)) PurchaseManager::buyProduct(packageType);
}

// ---- ItemPackageIapDailyLimit

void ItemPackageIapDailyLimit::onCreate() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

// Does not call the base handler, which would subscribe a listener that onCreate has already
// registered.
void ItemPackageIapDailyLimit::onEnable() {
    refreshLimit();
    refreshState();
}

void ItemPackageIapDailyLimit::refreshLimit() {
    // An unknown reward id leaves the previous rewardInfo in place, while the snapshot is read
    // again regardless.
    if (const TimedRewardInfo* info = TimedRewardManager::getRewardInfo(timedRewardId)) rewardInfo = *info;
    snapshot = TimedRewardManager::getRewardSnapshot(timedRewardId, false);
}

void ItemPackageIapDailyLimit::refreshState() {
    refreshLimit();
    // The marker goes directly before the count and the format closes the colour after it. With 2
    // left of 3, the end of the text reads as 2/3, the count coloured by whether any are left.
    if (engine::Text* t = textLimit.get())
        t->text = StringUtility::FormatString(
            kLimitFormat, TimedRewardManager::getDisplayTimedCycle(rewardInfo.timedCycle),
            snapshot.availableCount > 0 ? TimedRewardManager::kAvailableMarker : TimedRewardManager::kUnavailableMarker,
            snapshot.availableCount, rewardInfo.stepLimit);
}

void ItemPackageIapDailyLimit::onPurchased() {
    // The purchase flow's grant counted it.
    ItemPackageIap::onPurchased();
}

void ItemPackageIapDailyLimit::onClickButtonPurchase() {
    const PackagePricing* pricing = PurchaseManager::packagePricing ? PurchaseManager::packagePricing(packageType) : nullptr;
    // A product without an id ends here silently, so the limit toast is not shown for something
    // that cannot be bought.
    if (!pricing || pricing->pid.empty()) return;
    // The count on screen may be old, so the decision rests on a fresh snapshot.
    refreshLimit();
    if (snapshot.availableCount > 0) {
        ItemPackageIap::onClickButtonPurchase();
        return;
    }
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast("Limit reached. Come back later!", kToastLifeTime);
}

// ---- ItemPackageIapDiamondShop

void ItemPackageIapDiamondShop::refreshState() {
    // The count is kept per package type, so buying one diamond product leaves the banners of
    // other types alone.
    if (ItemNode* node = nodeBannerDouble.get()) node->setPositive(PurchaseManager::getPurchasedCount(packageType) == 0);
}

// ---- ItemPackageIapAdFree

void ItemPackageIapAdFree::refreshState() {
    if (ItemNode* node = nodeButtonBuy_Activated.get()) node->setPositive(!PurchaseManager::isAdsFree());
}

// ---- ItemPackageIap30Legend

void ItemPackageIap30Legend::onCreate() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap30Legend::onEnable() { refreshState(); }

bool ItemPackageIap30Legend::canClaimToday() {
    return PurchaseManager::getClaimedCount30LegendPack() > 0 &&
           PurchaseManager::getLastDayClaimed30LegendPack() < DateUtility::getNowDateInt();
}

// A claimed count above 0 means the pack is running. Then exactly one of claim and claimed is
// active, depending on whether the last claimed day lies before today; otherwise both hide and the
// buy button shows. With 1 claimed the label reads 29 days left.
void ItemPackageIap30Legend::refreshState() {
    const int today = DateUtility::getNowDateInt();
    const int lastDay = PurchaseManager::getLastDayClaimed30LegendPack();
    const int claimed = PurchaseManager::getClaimedCount30LegendPack();
    const bool active = claimed > 0;
    if (engine::SceneObject* o = groupLeftCount.get()) o->setActive(active);
    if (engine::SceneObject* o = buttonBuy.get()) o->setActive(!active);
    if (engine::SceneObject* o = buttonClaim.get()) o->setActive(active && lastDay < today);
    if (engine::SceneObject* o = buttonClaimed.get()) o->setActive(active && lastDay >= today);
    if (engine::Text* t = textLeftCountValue.get()) t->text = StringUtility::FormatString(kLeftCountFormat, kDays - claimed);
}

void ItemPackageIap30Legend::onPurchased() {
    // The purchase flow's grant started the claims; the cell only shows them.
    refreshState();
}

void ItemPackageIap30Legend::onClickButtonClaim() {
    // Asked afresh: the button may stand from before midnight or before the clock was moved.
    if (!canClaimToday()) {
        refreshState();
        return;
    }
    // Declared outside the batch's scope because the popup needs the lines after the commit has
    // ended.
    std::vector<PackageItem> lines;
    {
        // The day's claim and its contents in one commit; the opening only shows them.
        engine::PrefStore::Batch batch;
        PurchaseManager::setLastDayClaimed30LegendPack(DateUtility::getNowDateInt());
        const int claimed = PurchaseManager::getClaimedCount30LegendPack() + 1;
        // The 30th claim wraps to 0: from 29 the count becomes 30, which reaches kDays, so the
        // pack stops running and refreshState brings back the buy button.
        PurchaseManager::setClaimedCount30LegendPack(claimed >= kDays ? 0 : claimed);
        lines = PopupOpenChest::grantRewards(packageType, 1);
    }
    refreshState();
    // The rewards are already saved, so without a canvas the player misses just the opening, not
    // the contents.
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupOpenChest(packageType, 1)->setGrantedRewards(std::move(lines));
}

}  // namespace Quorin

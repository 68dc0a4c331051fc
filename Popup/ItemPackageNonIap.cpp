/*
 * Sells and gives away packages that are paid with game currency, ads or a free daily claim.
 * setupPackage resolves the contents and price, updateUi draws them, and a tap builds a grant
 * callback that runs once payment succeeds. A grant saves rewards and counter together, then
 * queues a popup that merely displays them, so closing or losing the popup costs nothing.
 * Callbacks hold handles to cells, since a cell may be destroyed before the payment, ad or popup
 * finishes. Chest cells follow the same path but open PopupOpenChest instead of the reward list.
 */
#include "Popup/ItemPackageNonIap.h"

#include <utility>

#include "AssetData/Vocabulary/EnumNames.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/QueuedTask.h"
#include "Framework/Utility/StringUtility.h"
#include "Game/PrefabCatalog.h"
#include "Helper/PackageRewardService.h"
#include "Helper/QuestManager.h"
#include "Helper/TimedRewardManager.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenChest.h"

namespace Quorin {

namespace {

// Into the scene's popup queue; at once without one.
void queuePopup(DLG_Run run) {
    // The task receives a done callback to call when its popup has closed. Without a queue nothing
    // waits, so it gets an empty one.
    if (PopupQueueMeta* queue = PopupQueueMeta::instance())
        queue->addToQueue(std::make_shared<QueuedTask>(std::move(run)));
    else
        run([] {});
}

// Captures the id rather than the cell, so counting works even after the cell is gone.
std::function<void()> stepCounter(TimedRewardId id) {
    return [id] { TimedRewardManager::countToNextReward(id, 1); };
}

}  // namespace

// ---- ItemPackageNonIap

void ItemPackageNonIap::onFirstFrame() {
    // The order is required: updateUi reads the pricing and main reward that setupPackage
    // resolves.
    setupPackage();
    updateUi();
}

// Can be called repeatedly. The asset and main reward are looked up while no asset is set, but
// amounts and pricing are applied on each call, so a changed override takes effect the next time.
void ItemPackageNonIap::setupPackage() {
    if (!packageAsset) {
        packageAsset = PackageRewardService::getPackageAsset(packageType);
        if (packageAsset && !packageAsset->listPackage.empty()) mainReward = packageAsset->listPackage.front();
    }
    if (packageAsset) {
        const auto& lines = packageAsset->listPackage;
        for (std::size_t i = 0; i < lines.size() && i < listTextRewardAmount.size(); ++i)
            if (engine::Text* t = listTextRewardAmount[i].get()) t->text = NumberFormatter::formatNumber(lines[i].amount);
    }
    if (overridePricing)
        pricing = newPricing;
    else if (packageAsset)
        pricing = packageAsset->packagePricing;
}

void ItemPackageNonIap::updateUi() {
    if (engine::Text* t = textPrice.get())
        t->text = pricing.priceCurrency == PriceCurrency::Ad ? std::string(kAdPriceText)
                                                             : NumberFormatter::formatNumber(pricing.price);
    engine::SceneObject* holder = iconHolder.get();
    // The price text is already updated at this point; what is skipped is the icon, which needs
    // both a place and a reward.
    if (!holder || !packageAsset || packageAsset->listPackage.empty()) return;
    // The previous icon is removed first, or repeated updates would stack icons in the holder.
    if (ItemResource* old = rewardIcon.get()) engine::SceneObject::destroy(old->owner());
    if (engine::Handle<ItemResource> prefab = PrefabCatalog::getPrefabItemResource(mainReward.rewardType)) {
        ItemResource* icon = engine::SceneObject::instantiate(*prefab, holder);
        icon->alwaysAlignCenter = true;
        icon->setAmount(mainReward);
        rewardIcon = icon;
    }
}

void ItemPackageNonIap::onRewarded() { EventBus::TriggerEvent(OnProductPackageRewarded{}); }

void ItemPackageNonIap::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    PackageRewardService::checkToBuyWithPricingNonIap(pricing, std::move(onSuccessCallback));
}

void ItemPackageNonIap::onClick() { checkToBuyProduct(makeGrant(purchaseCounter())); }

// Builds the callback that delivers the package. Type and stack are copied when it is built, so
// later changes to the cell do not alter a purchase under way; an empty counter means the grant
// uses up no limit.
std::function<void()> ItemPackageNonIap::makeGrant(std::function<void()> counter) {
    const engine::Handle<ItemPackageNonIap> self(this);
    return [type = packageType, stack = stackCount, counter = std::move(counter), self] {
        std::vector<PackageItem> lines;
        {
            // Reward and counter share this batch so that they are stored together; its scope ends
            // before any popup is queued.
            engine::PrefStore::Batch batch;
            lines = PackageRewardService::buildListPackageItem(type, stack);
            PackageRewardService::saveReward(lines);
            if (counter) counter();
        }
        queuePopup([lines, self](std::function<void()> done) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            // done must be called on this path too, otherwise the task would never report that it
            // has finished.
            if (!hub) {
                done();
                return;
            }
            hub->showPopupListPackageReward(lines, "", false)->setOnClosedListener(std::move(done));
            // Runs when the list popup has been opened, not when it closes.
            if (ItemPackageNonIap* item = self.get()) item->onRewarded();
        });
    };
}

void ItemPackageNonIap::showLimitReached() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(kLimitReachedText), kToastLifeTime);
}

// ---- ItemPackageNonIapDailyLimit

void ItemPackageNonIapDailyLimit::onEnable() {
    setupPackage();
    updateUi();
}

void ItemPackageNonIapDailyLimit::refreshSnapshot() {
    snapshot = TimedRewardManager::getRewardSnapshot(timedRewardId, false);
}

void ItemPackageNonIapDailyLimit::updateUi() {
    ItemPackageNonIap::updateUi();
    refreshSnapshot();
    if (engine::Text* t = textLimit.get()) t->text = TimedRewardManager::getStringRewardLimitTimedCycle(timedRewardId);
}

// Checks a fresh snapshot before any payment: with none left the player sees the toast and the
// callback is dropped unused.
void ItemPackageNonIapDailyLimit::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    refreshSnapshot();
    if (snapshot.availableCount <= 0) {
        showLimitReached();
        return;
    }
    ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
}

void ItemPackageNonIapDailyLimit::onClick() { checkToBuyProduct(makeGrant(purchaseCounter())); }

std::function<void()> ItemPackageNonIapDailyLimit::purchaseCounter() { return stepCounter(timedRewardId); }

// Announces the reward first, then redraws, so the limit text shows the count the grant has just
// used.
void ItemPackageNonIapDailyLimit::onRewarded() {
    ItemPackageNonIap::onRewarded();
    updateUi();
}

// ---- ItemGetFreePerDay

void ItemGetFreePerDay::onEnable() {
    setupPackage();
    updateUi();
}

void ItemGetFreePerDay::refreshSnapshot() { snapshot = TimedRewardManager::getRewardSnapshot(timedRewardId, false); }

std::function<void()> ItemGetFreePerDay::purchaseCounter() { return stepCounter(timedRewardId); }

void ItemGetFreePerDay::updateUi() {
    ItemPackageNonIap::updateUi();
    refreshSnapshot();
    engine::Text* limit = textLimit.get();
    // While claims are left, isFreeClaim picks state 1 or 2 for the price node and the limit text
    // is shown; at zero the node goes to state 3 and the text hides.
    if (snapshot.availableCount != 0) {
        if (ItemNode3* node = nodePrice.get()) node->setState(isFreeClaim() ? TriState::State1 : TriState::State2);
        if (limit) {
            limit->owner()->setActive(true);
            limit->text = StringUtility::FormatString(kLimitFormat, snapshot.availableCount);
        }
    } else {
        if (ItemNode3* node = nodePrice.get()) node->setState(TriState::State3);
        if (limit) limit->owner()->setActive(false);
    }
    showFreeCount();
}

void ItemGetFreePerDay::showFreeCount() {
    engine::Text* t = itemTextFreeCount.get();
    if (!t) return;
    t->owner()->setActive(snapshot.availableCount != 0);
    // Written even when the label has just been hidden, so it holds current numbers whenever it is
    // shown again.
    t->text = StringUtility::FormatString(kFreeCountFormat, snapshot.availableCount, rewardInfo.stepLimit);
}

void ItemGetFreePerDay::onClick() {
    // Read afresh: the period may have turned, or the clock moved, since the cell was drawn.
    refreshSnapshot();
    // With the daily claims used up, the cell sells at its normal pricing, and no counter is
    // passed because such a purchase does not use a claim.
    if (snapshot.availableCount <= 0) {
        checkToBuyProduct(makeGrant());
        return;
    }
    std::function<void()> grant = makeGrant(purchaseCounter());
    const engine::Handle<ItemGetFreePerDay> self(this);
    // Shared by the free and the ad path. The grant comes first so that the redraw sees the
    // reduced count, and the handle lets the grant go through even if the cell is gone when the ad
    // ends.
    auto claimed = [grant = std::move(grant), self] {
        grant();
        if (ItemGetFreePerDay* item = self.get()) item->updateUi();
    };
    // A free claim is granted on the spot, without an ad.
    if (isFreeClaim()) {
        claimed();
        return;
    }
    // A free-ad ticket pays at once: spent in the granting commit.
    engine::PrefStore::Batch batch;
    AdHelper::showRewardedVideoValidated(StringUtility::FormatString(kAdItemIdFormat, toString(packageType)),
                                         std::move(claimed));
}

// Updates the data without drawing, so the snapshot can be consulted without touching the cell's
// texts or icon.
void ItemGetFreePerDay::refreshNotification() {
    setupPackage();
    refreshSnapshot();
}

// ---- ItemShopChest

void ItemShopChest::onClickButtonPurchase(ItemPackageNonIap& item) {
    // Type, count and counter are taken before paying, so the purchase completes with the values
    // of the tap even if the cell changes or disappears.
    const PackageType type = item.packageType;
    const int count = item.stackCount;
    const engine::Handle<ItemPackageNonIap> target(&item);
    item.checkToBuyProduct([type, count, target, counter = item.purchaseCounter()] {
        // Inside the paying commit: the chest's limit, quests and contents go with its price.
        if (counter) counter();
        QuestManager::onOpenChest(type);
        // The contents are rolled and saved here, ahead of the popup, which is later given these
        // same lines to show.
        std::vector<PackageItem> lines = PopupOpenChest::grantRewards(type, count);
        queuePopup([type, count, target, lines = std::move(lines)](std::function<void()> done) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            if (!hub) {
                done();
                return;
            }
            PopupOpenChest* popup = hub->showPopupOpenChest(type, count);
            popup->setGrantedRewards(lines);
            // The cell is told on closing, unlike the list popup's grant, and before done, so it
            // is up to date by the time the task reports its end.
            popup->setOnClosedListener([target, done = std::move(done)] {
                if (ItemPackageNonIap* cell = target.get()) cell->onRewarded();
                done();
            });
        });
    });
}

}  // namespace Quorin

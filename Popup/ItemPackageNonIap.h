#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"
#include "AssetData/TimedRewardInfo.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/ItemResource.h"
#include "Framework/Ui/NotificationProvider.h"
#include "Helper/RewardSnapshot.h"

namespace Quorin {

// A shop cell that sells one package for game currency, a rewarded ad or nothing. A purchase is
// written into the stores in the commit that charges it (the package's lines, and whatever the
// cell counts), before anything shows; the popup queue then shows the lines one list at a time,
// so purchases in a row show their lists one after another. The grant does not depend on the
// cell: one bought while the ad plays is granted even if the cell is gone when it pays out.
class ItemPackageNonIap : public engine::Component {
public:
    static constexpr std::string_view kAdPriceText = "Free";
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr std::string_view kLimitReachedText = "Limit reached. Come back later!";

    // Authored.
    PackageType packageType = PackageType::None;
    int stackCount = 1;  // copies of the package one purchase gives
    bool overridePricing = false;
    PackagePricing newPricing;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::SceneObject> iconHolder;  // may be none
    std::vector<engine::Handle<engine::Text>> listTextRewardAmount;

    std::shared_ptr<ProductPackageAsset> packageAsset;
    PackageItem mainReward;
    engine::Handle<ItemResource> rewardIcon;
    PackagePricing pricing;

    // The package and the pricing in force; the amount texts.
    virtual void setupPackage();
    // Raises OnProductPackageRewarded.
    virtual void onRewarded();
    // Pays the price, then runs onSuccessCallback inside the paying commit.
    virtual void checkToBuyProduct(std::function<void()> onSuccessCallback);
    // The price text and the reward icon (earlier icons are removed first).
    virtual void updateUi();
    virtual void onClick();

    // The purchase's grant, run once it is paid: the lines and `counter` in one commit, then the
    // lines' showing queued. Runs whether or not the cell still exists.
    std::function<void()> makeGrant(std::function<void()> counter = {});
    // What a purchase of this cell counts besides its lines (its limit); none here.
    virtual std::function<void()> purchaseCounter() { return {}; }

protected:
    void onFirstFrame() override;
    void showLimitReached();
};

// A cell with a purchase limit per period, the step count of a timed counter.
class ItemPackageNonIapDailyLimit : public ItemPackageNonIap {
public:
    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Handle<engine::Text> textLimit;  // may be none

    RewardSnapshot snapshot;

    void updateUi() override;
    void onRewarded() override;
    // Read afresh at each tap: with nothing left this period a toast and no charge.
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void onClick() override;
    void refreshSnapshot();
    std::function<void()> purchaseCounter() override;

protected:
    void onEnable() override;
};

// A cell whose first claim of each period is free and whose further claims (up to the counter's
// step limit) take a rewarded ad; with nothing left it sells at the package's own price.
class ItemGetFreePerDay : public ItemPackageNonIap, public NotificationProvider {
public:
    static constexpr std::string_view kLimitFormat = "{0} left";
    static constexpr std::string_view kFreeCountFormat = "Free {0}/{1}";
    static constexpr std::string_view kAdItemIdFormat = "shop_free_{0}";

    // Authored: the price node's looks are free claim, claim by ad, nothing left.
    engine::Handle<ItemNode3> nodePrice;
    engine::Handle<engine::Text> itemTextFreeCount;  // may be none
    engine::Handle<engine::Text> textLimit;          // may be none
    TimedRewardId timedRewardId = TimedRewardId::None;
    // Authored with the cell; its stepLimit equals the counter's.
    TimedRewardInfo rewardInfo;

    RewardSnapshot snapshot;

    void updateUi() override;
    void onClick() override;
    void refreshSnapshot();
    bool isFreeClaim() const { return snapshot.availableCount == rewardInfo.stepLimit; }

    void refreshNotification() override;
    bool hasNotification() override { return snapshot.availableCount > 0; }
    bool isNotificationEnabled() override { return true; }
    std::function<void()> purchaseCounter() override;

protected:
    void onEnable() override;
    void onFirstFrame() override {}

private:
    void showFreeCount();
};

// The buy button of a chest cell: the cell's item charges, and in that commit its limit, the
// chest quests and the drawn contents are written; the chest then opens in the popup queue.
class ItemShopChest : public engine::Component {
public:
    void onClickButtonPurchase(ItemPackageNonIap& item);
};

}  // namespace Quorin

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "AssetData/ProductPackageAsset.h"
#include "AssetData/TimedRewardInfo.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/RewardSnapshot.h"

namespace Quorin {

// A shop cell that sells a store product: a tap starts the purchase flow, which grants the
// package; the cell only shows its state, redrawn when the purchase of its own type succeeds
// (while enabled; once more a frame later, after the flow has counted it).
class ItemPackageIap : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    // Authored.
    PackageType packageType = PackageType::None;
    std::vector<engine::Handle<engine::Text>> listTextRewardAmount;
    engine::Handle<engine::Text> textPrice;

    std::shared_ptr<ProductPackageAsset> packageAsset;

    void OnEvent(PurchaseSuccessEvent e) override;
    virtual void refreshState() {}
    virtual void onPurchased();
    // Starts the purchase when the pricing's product id is valid; nothing otherwise.
    virtual void onClickButtonPurchase();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
};

// A store product with a purchase limit per period (a timed counter). The purchase flow's grant
// counts the limit; the cell listens from creation to destruction to show it.
class ItemPackageIapDailyLimit : public ItemPackageIap {
public:
    static constexpr std::string_view kLimitFormat = "{0} limit: {1}{2}</color>/{3}";
    static constexpr float kToastLifeTime = 1.5f;

    TimedRewardId timedRewardId = TimedRewardId::None;
    engine::Handle<engine::Text> textLimit;  // may be none

    RewardSnapshot snapshot;
    TimedRewardInfo rewardInfo;

    void refreshLimit();
    void refreshState() override;
    void onPurchased() override;
    void onClickButtonPurchase() override;
    // Also when the object is freed without its end handler.
    ~ItemPackageIapDailyLimit() override { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override {}
};

// A diamond product: its banner promises double diamonds until its first purchase.
class ItemPackageIapDiamondShop : public ItemPackageIap {
public:
    engine::Handle<ItemNode> nodeBannerDouble;

    void refreshState() override;
};

// The ad-free product: its buy button shows until ads are removed.
class ItemPackageIapAdFree : public ItemPackageIap {
public:
    engine::Handle<ItemNode> nodeButtonBuy_Activated;

    void refreshState() override;
};

// The 30-day pack: bought once, then one chest a day for 30 days. Its purchase (granted by the
// purchase flow as the first day, which also starts the count) leaves 29 claims; each claim
// takes the next day, and a date already claimed, or one before the last claim (the clock set
// back), claims nothing. Listens from creation to destruction, like the limited product.
class ItemPackageIap30Legend : public ItemPackageIap {
public:
    static constexpr int kDays = 30;
    static constexpr std::string_view kLeftCountFormat = "{0} days left";

    engine::Handle<engine::SceneObject> groupLeftCount;
    engine::Handle<engine::Text> textLeftCountValue;
    engine::Handle<engine::SceneObject> buttonBuy;
    engine::Handle<engine::SceneObject> buttonClaim;
    engine::Handle<engine::SceneObject> buttonClaimed;

    void refreshState() override;
    void onPurchased() override;
    void onClickButtonClaim();
    // A day's chest is waiting: the pack runs and today is after its last claimed day.
    static bool canClaimToday();
    ~ItemPackageIap30Legend() override { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override {}
};

}  // namespace Quorin

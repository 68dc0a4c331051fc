#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/SubscriptionData.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"

namespace Quorin {

// The purchase bridge to the publisher SDK's account and payment facade. 4 s after it starts it
// listens for purchased items, logs in (retried every 5 s of real time until it succeeds) and asks
// for the shop's product list, the subscriptions and the one-time items. A purchase names its
// product as pending (stored, so that a restart between payment and push still knows it).
//
// Every pushed order of a known product is granted once, pending or not: its gameOrderId is kept
// as granted in the same store commit as the grant that PurchaseSuccessEvent starts (and as the
// pending product's clearing, when it is that one). An order is consumed only once that commit
// has succeeded; an order already granted is only consumed; an order of an unknown product is
// left with the store. A refused payment, or a push without the pending consumable after the
// payment's answer came, raises PurchaseFailedEvent. Order ids are logged masked.
//
// Off the device the platform refuses every call: a refused payment fails the purchase, a
// refused login or query is logged and not retried. Main thread only.
class ZulIap : public engine::Component, public KelvraSDKNS::PurchaseItemsListener {
public:
    static constexpr float kStartDelay = 4;       // game seconds after the first frame
    static constexpr float kLoginRetryDelay = 5;  // real seconds
    // The shop list's item types.
    static constexpr std::string_view kItemTypeConsumable = "consumable";
    static constexpr std::string_view kItemTypeOneTime = "non_consumable";
    static constexpr const char* kPendingProductKey = "iap.pendingProductId";
    static constexpr const char* kGrantedOrderPrefix = "iap.grantedOrder.";

    static ZulIap* instance() { return instance_.get(); }

    // The last lists received; none (or empty) until the start-up queries answer.
    static inline std::optional<std::vector<KelvraSDKNS::ShopItem>> shopItems;
    static inline std::vector<KelvraSDKNS::OneTimeItem> oneTimeItems;
    static inline std::vector<KelvraSDKNS::SubscriptionItem> subscriptionItems;
    // The product of the purchase under way, if any.
    static std::optional<std::string> pendingProductId();
    // The order's grant is in the store (committed, or staged for the next commit).
    static bool isOrderGranted(std::int64_t gameOrderId);

    void buyProduct(const std::string& pid);
    static const KelvraSDKNS::ShopItem* getShopItem(const std::string& pid);
    // Every product counts as consumable, and none as one-time, before the shop list arrives.
    static bool isConsumableProduct(const std::string& pid);
    static bool isOneTimeProduct(const std::string& pid);
    static bool isSubscriptionProduct(const std::string& /*pid*/) { return false; }
    static bool isSubscribedTo(const std::string& pid);
    void querySubscription(std::function<void()> successCallback);
    void restorePurchases();

    // The facade's pushes (a null record: an empty message, ignored).
    void getPurchaseItems(const KelvraSDKNS::PurchaseItems* purchaseItems) override;
    void getOneTimeItems(const KelvraSDKNS::OneTimeItemList* oneTimeItemList) override;
    void getSubscriptionItems(const KelvraSDKNS::SubscriptionData* data) override;

    // "…1234": enough to match a log line with a support case, not the order itself.
    static std::string maskedOrderId(std::int64_t gameOrderId);

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;

private:
    static engine::Routine startDelayed(ZulIap* self);
    static engine::Routine retryLoginDelayed(ZulIap* self);
    void tryLogin();
    static void setPendingProductId(const std::optional<std::string>& pid);
    // Grants one pushed order in one commit; consumes it once that commit holds.
    static void grantOrder(const KelvraSDKNS::UnconsumeItem& item, PackageType type);
    static void consumeOnceCommitted(std::int64_t gameOrderId);
    // A one-time or subscription answer: raises PurchaseSuccessEvent with the pending product
    // cleared in the same commit as the grant.
    static void succeedPending();
    // Fails the pending purchase when it is still the one of that payment.
    static void failPayment(std::uint64_t payment);

    // Each payment started gets the next number; its answer counts only while it is the last.
    static inline std::uint64_t lastPayment_ = 0;
    static inline bool lastPaymentAnswered_ = false;

    static inline engine::Handle<ZulIap> instance_;
};

}  // namespace Quorin

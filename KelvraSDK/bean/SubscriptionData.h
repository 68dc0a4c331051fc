/*
 * Plain records for subscriptions and one-time purchases that a visitor can walk by name. Each
 * fields template hands the visitor a text key and a reference to the member, so one listing can
 * serve both reading and writing. The two list records pass a whole vector, whose items bring
 * their own fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KelvraSDKNS {

// One subscription and its state.
struct SubscriptionItem {
    std::string originalTransactionId;
    std::string itemId;
    std::string productId;
    // Nothing here derives this flag from expiredTime or leftTime; each value stands as the
    // visitor wrote it.
    bool isSubscribed = false;
    std::int64_t purchaseTime = 0;
    std::int64_t expiredTime = 0;
    std::int64_t leftTime = 0;
    bool isInFree = false;
    bool isInIntroductory = false;
    bool isCancel = false;

    // A member left out of this list is invisible to every visitor and keeps its default.
    template <class V>
    void fields(V& v) {
        v("originalTransactionId", originalTransactionId);
        v("itemId", itemId);
        v("productId", productId);
        v("isSubscribed", isSubscribed);
        v("purchaseTime", purchaseTime);
        v("expiredTime", expiredTime);
        v("leftTime", leftTime);
        v("isInFree", isInFree);
        v("isInIntroductory", isInIntroductory);
        v("isCancel", isCancel);
    }
};

struct SubscriptionData {
    std::vector<SubscriptionItem> subscriptionItems;

    template <class V>
    void fields(V& v) {
        v("subscriptionItems", subscriptionItems);
    }
};

// One bought one-time (non-consumable) product.
struct OneTimeItem {
    std::string itemId;
    std::string productId;
    std::int64_t purchaseTime = 0;

    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
        v("productId", productId);
        v("purchaseTime", purchaseTime);
    }
};

struct OneTimeItemList {
    std::vector<OneTimeItem> oneTimeItems;

    template <class V>
    void fields(V& v) {
        v("oneTimeItems", oneTimeItems);
    }
};

}  // namespace KelvraSDKNS

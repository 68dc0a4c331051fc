#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KelvraSDKNS {

// One store product; the price is a text, formattedPrice as the store shows it.
struct ShopItem {
    std::string itemId;
    std::string itemType;
    std::string price;
    std::string currency;
    std::string formattedPrice;

    template <class V>
    void fields(V& v) {
        v("itemId", itemId);
        v("itemType", itemType);
        v("price", price);
        v("currency", currency);
        v("formattedPrice", formattedPrice);
    }
};

// The store's product list.
struct ShopItemResult {
    std::vector<ShopItem> items;

    template <class V>
    void fields(V& v) {
        v("items", items);
    }
};

// The order number of a started payment (also the success of a one-step payment).
struct StartPaymentResult {
    std::int64_t gameOrderId = 0;

    template <class V>
    void fields(V& v) {
        v("gameOrderId", gameOrderId);
    }
};

// One paid, unconsumed purchase; consumed by its gameOrderId. status and the times are the native
// side's own, passed through unchanged.
struct UnconsumeItem {
    std::int64_t gameOrderId = 0;
    std::string itemId;
    std::int64_t createTime = 0;
    std::int64_t purchaseTime = 0;
    std::int32_t status = 0;

    template <class V>
    void fields(V& v) {
        v("gameOrderId", gameOrderId);
        v("itemId", itemId);
        v("createTime", createTime);
        v("purchaseTime", purchaseTime);
        v("status", status);
    }
};

// Purchases the native side reports as paid and not yet consumed.
struct PurchaseItems {
    std::vector<UnconsumeItem> unconsumeItems;

    template <class V>
    void fields(V& v) {
        v("unconsumeItems", unconsumeItems);
    }
};

}  // namespace KelvraSDKNS

#pragma once

#include <optional>
#include <string>

#include "KelvraSDK/bean/KelvraSDKDefaults.h"

namespace KelvraSDKNS {

// An analytics event the game sends. Unlike the other records its JSON keys are not its field
// names (kKey* below).
struct CustomEvent {
    static constexpr const char* kKeyEventName = "event_name";
    static constexpr const char* kKeyEventTag = "event_tag";
    static constexpr const char* kKeyPartnerParameter = "partner_parameters";
    static constexpr const char* kKeyCallbackParameter = "callback_parameters";
    static constexpr const char* kKeyRevenue = "revenue";
    static constexpr const char* kKeyCallbackId = "callback_id";
    static constexpr const char* kKeyOrderId = "order_id";
    static constexpr const char* kKeyProductId = "product_id";
    static constexpr const char* kKeyPurchaseToken = "purchase_token";
    static constexpr const char* kKeyLogs = "logs";

    // The tags whose log map carries its amount as a number, and the key of that amount.
    static constexpr const char* kTagPurchase = "purchase";
    static constexpr const char* kTagSubscription = "subscription";
    static constexpr const char* kTagAdRevenue = "ad_revenue";
    static constexpr const char* kTagRefund = "refund";
    static constexpr const char* kLogNumberKey = "amount";

    std::string eventName = kDefaultText;
    std::string eventTag = kDefaultText;
    std::optional<ValueMap> partnerParameter;
    std::optional<ValueMap> callbackParameter;
    std::optional<ValueMap> revenue;
    std::string callbackId;
    std::string orderId;
    std::string productId;
    std::string purchaseToken;
    std::optional<ValueMap> logs;

    // A new map: the texts that are not blank, then the maps that are present, then the log map
    // (with the amount as a number for the four tags; an amount that is no number is left out with
    // an error line).
    ValueMap ToDictionary() const;
    std::string ToJson() const;
};

// A decimal number in the C locale's rules: surrounding white space, a sign, group separators
// (","), a fraction and an exponent allowed; none for anything else or a value beyond double.
std::optional<double> parseDecimal(const std::string& text);

}  // namespace KelvraSDKNS

/*
 * Builds the JSON map of an analytics event and parses the amount text it may carry. ToDictionary
 * fills a new map, and ToJson writes that map out. For the four tags with a numeric amount, the
 * logs are copied entry by entry and a text amount goes through parseDecimal, so the event itself
 * stays unchanged.
 */
#include "KelvraSDK/bean/CustomEvent.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Engine/JsonValues.h"
#include "Engine/Log.h"

namespace KelvraSDKNS {

// Checks the grammar by hand and copies the accepted characters, without outer white space or
// commas, into plain for strtod: " 1,234.50 " gives "1234.50" and so 1234.5.
std::optional<double> parseDecimal(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string plain;
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false;
    // Integer part: group separators only between digits.
    while (i < e && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',')) {
        if (text[i] == ',') {
            // Group size is not checked: "1,23" reads as 123, while ",5", "1," and "1,,2" are
            // refused.
            if (!digits || i + 1 >= e || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) return std::nullopt;
        } else {
            plain += text[i];
            digits = true;
        }
        ++i;
    }
    if (i < e && text[i] == '.') {
        plain += text[i++];
        while (i < e && std::isdigit(static_cast<unsigned char>(text[i]))) {
            plain += text[i++];
            digits = true;
        }
    }
    // "5." and ".5" pass; blank text, a lone sign or a lone point ends here.
    if (!digits) return std::nullopt;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < e && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        bool expDigits = false;
        while (i < e && std::isdigit(static_cast<unsigned char>(text[i]))) {
            plain += text[i++];
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != e) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(plain.c_str(), &end);
    // ERANGE is also set on underflow, which is accepted: "1e-400" gives a value at or near 0,
    // while "1e400" becomes infinity and is refused.
    if (end != plain.c_str() + plain.size() || !std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1)) return std::nullopt;
    return v;
}

ValueMap CustomEvent::ToDictionary() const {
    ValueMap map = ValueMap::object();
    // A blank text leaves its key out of the map instead of sending an empty value.
    auto text = [&map](const char* key, const std::string& value) {
        if (!isBlank(value)) map[key] = value;
    };
    text(kKeyEventName, eventName);
    text(kKeyEventTag, eventTag);
    text(kKeyCallbackId, callbackId);
    text(kKeyOrderId, orderId);
    text(kKeyProductId, productId);
    text(kKeyPurchaseToken, purchaseToken);
    if (partnerParameter) map[kKeyPartnerParameter] = *partnerParameter;
    if (callbackParameter) map[kKeyCallbackParameter] = *callbackParameter;
    if (revenue) map[kKeyRevenue] = *revenue;
    if (!logs) return map;

    const bool numbered = eventTag == kTagPurchase || eventTag == kTagSubscription || eventTag == kTagAdRevenue ||
                          eventTag == kTagRefund;
    if (!numbered || !logs->is_object()) {
        map[kKeyLogs] = *logs;
        return map;
    }
    ValueMap converted = ValueMap::object();
    for (auto it = logs->begin(); it != logs->end(); ++it) {
        // Under the tag "purchase", an amount of "1,200" becomes the number 1200; an amount that
        // is already a number is copied as it is.
        if (it.key() == kLogNumberKey && it.value().is_string()) {
            const std::string& raw = it.value().get_ref<const std::string&>();
            if (std::optional<double> number = parseDecimal(raw)) converted[it.key()] = *number;
            else
                engine::Log::error("KelvraSDK", "event tag '" + eventTag + "': '" + raw +
                                                    "' under the amount key is no number; left out");
            // Skips the plain copy below, which would otherwise put the raw text back over the
            // number or restore a refused amount.
            continue;
        }
        converted[it.key()] = it.value();
    }
    map[kKeyLogs] = std::move(converted);
    return map;
}

std::string CustomEvent::ToJson() const { return engine::JsonValues::write(ToDictionary()); }

}  // namespace KelvraSDKNS

/*
 * Masks secrets in text meant for log lines. maskSecrets parses the text, maskIn walks the parsed
 * tree in place and asks isSecretKey about each object key, and the changed tree is written back
 * as JSON.
 */
#include "KelvraSDK/base/KelvraSDKSecrets.h"

#include <algorithm>
#include <cctype>

#include "Engine/JsonValues.h"

namespace KelvraSDKNS {

namespace {

void maskIn(engine::Value& v) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            // A number is masked by its printed form, so 12345 becomes the string "<hidden, 5
            // chars>" and changes its JSON type.
            if (!isSecretKey(it.key())) maskIn(it.value());
            else if (it.value().is_string()) it.value() = maskSecret(it.value().get<std::string>());
            else if (it.value().is_number()) it.value() = maskSecret(it.value().dump());
            else maskIn(it.value());
        }
    } else if (v.is_array()) {
        for (auto& item : v) maskIn(item);
    }
}

}  // namespace

bool isSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A word may sit anywhere in the lower-cased key: sessionToken and purchase_token both match
    // through "token".
    for (const char* word : {"token", "receipt", "transfercode", "transfer_code", "password", "secret", "signature",
                             "orderid", "order_id", "transactionid", "transaction_id"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// The count is in bytes, so a UTF-8 character outside ASCII adds more than one.
std::string maskSecret(std::string_view secret) { return "<hidden, " + std::to_string(secret.size()) + " chars>"; }

std::string maskSecrets(std::string_view text) {
    std::string error;
    std::optional<engine::Value> doc = engine::JsonValues::read(text, error);
    if (!doc || !doc->is_structured()) return maskSecret(text);
    maskIn(*doc);
    return engine::JsonValues::write(*doc);
}

}  // namespace KelvraSDKNS

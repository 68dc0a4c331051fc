#include "KelvraSDK/base/KelvraSDKSecrets.h"

#include <algorithm>
#include <cctype>

#include "Engine/JsonValues.h"

namespace KelvraSDKNS {

namespace {

bool secretKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "receipt", "transfercode", "transfer_code", "password", "secret", "signature"})
        if (key.find(word) != std::string::npos) return true;
    return false;
}

void maskIn(engine::Value& v) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.value().is_string() && secretKey(it.key())) it.value() = maskSecret(it.value().get<std::string>());
            else maskIn(it.value());
        }
    } else if (v.is_array()) {
        for (auto& item : v) maskIn(item);
    }
}

}  // namespace

std::string maskSecret(std::string_view secret) { return "<hidden, " + std::to_string(secret.size()) + " chars>"; }

std::string maskSecrets(std::string_view text, bool maskRaw) {
    std::string error;
    std::optional<engine::Value> doc = engine::JsonValues::read(text, error);
    if (!doc) return maskRaw ? maskSecret(text) : std::string(text);
    maskIn(*doc);
    return engine::JsonValues::write(*doc);
}

}  // namespace KelvraSDKNS

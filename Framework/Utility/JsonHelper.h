#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Engine/Json.h"
#include "Framework/Utility/TypeName.h"

// A whole object to and from JSON text, through the engine's reader and the library's
// conversions (a type T needs to_json/from_json). Nothing here throws.
class JsonHelper {
public:
    static constexpr std::string_view kDecodeFailureFormat = "Cannot decode {0}: ";
    static constexpr std::string_view kLogTopic = "JsonHelper";

    // The T read from `raw`. Malformed text or a document that does not fit T is logged and gives
    // the empty value of T (a value-initialised T: zero for numbers, empty for texts and lists).
    template <typename T>
    static T decode(std::string_view raw) {
        engine::JsonError error;
        std::optional<nlohmann::json> document = engine::Json::parseText(raw, "", error);
        if (!document) {
            logDecodeFailure(TypeName::full<T>(), error.text());
            return T{};
        }
        try {
            return document->template get<T>();
        } catch (const std::exception& e) {
            logDecodeFailure(TypeName::full<T>(), e.what());
            return T{};
        }
    }

    // Compact JSON text of `t`. Texts that are not valid UTF-8 are written with replacement
    // characters rather than refused.
    template <typename T>
    static std::string encode(const T& t) {
        try {
            return nlohmann::json(t).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception& e) {
            logEncodeFailure(TypeName::full<T>(), e.what());
            return {};
        }
    }

private:
    static void logDecodeFailure(const std::string& typeName, std::string_view message);
    static void logEncodeFailure(const std::string& typeName, std::string_view message);
};

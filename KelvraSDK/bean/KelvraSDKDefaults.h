#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/JsonValues.h"

namespace KelvraSDKNS {

// The text that every record field, ad entry and preference entry of the bridge holds when it has
// no text of its own. Empty, so every use of it reads as "no text".
inline const std::string kDefaultText;

// The scene object to which the native side addresses its callback messages.
inline constexpr const char* kCallbackObjectName = "KelvraSDKCallbackObject";

// A map of text to text in its own order; an absent value is a JSON null on the wire.
using TextMap = std::vector<std::pair<std::string, std::optional<std::string>>>;
// A map of text to any value (a JSON object in its own order), as the generic JSON reader gives.
using ValueMap = engine::Value;

// Whether a text is empty or white space only (the C locale's white space).
bool isBlank(const std::string& text);

}  // namespace KelvraSDKNS

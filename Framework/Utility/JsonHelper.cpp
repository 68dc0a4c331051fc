/*
 * Writes the log lines for failed JSON conversions, naming the type involved.
 */
#include "Framework/Utility/JsonHelper.h"

#include "Engine/Log.h"
#include "Framework/Utility/StringUtility.h"

void JsonHelper::logDecodeFailure(const std::string& typeName, std::string_view message) {
    std::string text = StringUtility::FormatString(kDecodeFailureFormat, typeName);
    // Appended after formatting, so braces in the message are not read as placeholders.
    text.append(message);
    engine::Log::error(kLogTopic, text);
}

void JsonHelper::logEncodeFailure(const std::string& typeName, std::string_view message) {
    engine::Log::error(kLogTopic, "Cannot encode " + typeName + ": " + std::string(message));
}

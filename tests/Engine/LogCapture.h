#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log.h"

namespace engine::test {

// Collects "topic: message" of every warning and error while alive; restores the default sink.
// With the debug log off, as the game runs after start-up, only reports come through.
class LogCapture {
public:
    explicit LogCapture(bool debugLog = true) {
        Log::setEnabled(debugLog);
        Log::setSink([this](Log::Level level, std::string_view topic, std::string_view message) {
            if (level != Log::Level::Info) lines.push_back(std::string(topic) + ": " + std::string(message));
        });
    }
    ~LogCapture() {
        Log::setSink({});
        Log::setEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace engine::test

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log.h"

namespace engine::test {

// Collects "topic: message" of every warning and error while alive; restores the default sink.
class LogCapture {
public:
    LogCapture() {
        Log::setEnabled(true);
        Log::setSink([this](Log::Level level, std::string_view topic, std::string_view message) {
            if (level != Log::Level::Info) lines.push_back(std::string(topic) + ": " + std::string(message));
        });
    }
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace engine::test

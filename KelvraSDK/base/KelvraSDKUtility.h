#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "Engine/Routine.h"

namespace KelvraSDKNS {

// The bridge's debug log, Unix-epoch timestamps and a wait-then-call routine.
class KelvraSDKUtility {
public:
    static inline bool debugEnabled = false;
    static inline std::string logPrefix = "[KelvraSDK] ";

    // To the debug log, only while debugEnabled.
    static void Log(const std::string& s);
    static void Log(const std::string& s, const std::exception& e);

    // Seconds from the epoch to the time, both read as local wall-clock times, so a change of the
    // local offset since 1970 (summer time, another zone) shifts the count by that change.
    // Truncated toward zero and held within 32 bits.
    static std::int32_t NowTimestamp();
    static std::int32_t ToTimestamp(std::chrono::system_clock::time_point value);

    // Run by a component: below 0.01 s waits one frame; above that waits `time` seconds of game
    // time, or of real time with ignoreTimeScale; a time that is no number calls at once. Then
    // calls callBack (skipped when empty) and ends. Stops with its host's object.
    static engine::Routine ICoroutine(double time, std::function<void()> callBack, bool ignoreTimeScale);
};

}  // namespace KelvraSDKNS

/*
 * Supplies a switchable debug log, 32-bit timestamps in local wall-clock time and a coroutine that
 * waits and then calls back. NowTimestamp hands the system clock to ToTimestamp, which corrects by
 * the local offset and clamps. Both Log overloads read the shared debugEnabled and logPrefix at
 * each call.
 */
#include "KelvraSDK/base/KelvraSDKUtility.h"

#include <ctime>
#include <limits>

#include "Engine/Log.h"
#include "Engine/Time.h"

namespace KelvraSDKNS {

namespace {

long localOffsetSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

void KelvraSDKUtility::Log(const std::string& s) {
    if (debugEnabled) engine::Log::info("KelvraSDK", logPrefix + s);
}

void KelvraSDKUtility::Log(const std::string& s, const std::exception& e) {
    if (debugEnabled) engine::Log::info("KelvraSDK", logPrefix + s + " " + e.what());
}

std::int32_t KelvraSDKUtility::NowTimestamp() { return ToTimestamp(std::chrono::system_clock::now()); }

std::int32_t KelvraSDKUtility::ToTimestamp(std::chrono::system_clock::time_point value) {
    using namespace std::chrono;
    const std::int64_t utcSeconds = duration_cast<seconds>(value.time_since_epoch()).count();
    // With an offset of 3600 s at the epoch and 7200 s at the given time, the result is utcSeconds
    // + 3600.
    const std::int64_t seconds = utcSeconds + localOffsetSeconds(static_cast<std::time_t>(utcSeconds)) -
                                 localOffsetSeconds(0);
    // Clamped before the cast, because counts past 2147483647 (January 2038) do not fit in 32
    // bits.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

engine::Routine KelvraSDKUtility::ICoroutine(double time, std::function<void()> callBack, bool ignoreTimeScale) {
    // Zero and negative times also wait one frame; NaN fails both comparisons and falls through to
    // the call.
    if (time < 0.01) {
        co_await engine::wait::nextFrame();
    } else if (time > 0) {
        if (ignoreTimeScale) {
            const double until = engine::Time::realtimeAsDouble() + time;
            co_await engine::wait::until([until] { return until <= engine::Time::realtimeAsDouble(); });
        } else {
            co_await engine::wait::seconds(time);
        }
    }
    if (callBack) callBack();
}

}  // namespace KelvraSDKNS

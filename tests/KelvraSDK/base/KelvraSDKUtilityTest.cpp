/*
 * Counts the engine frames a utility routine waits before it calls back, and checks the debug log
 * switch and the conversion of a time point to 32-bit seconds. The tests change process-wide
 * state, namely the time scale, the log, the debug flag and the TZ variable, and set it back
 * before they end.
 */
#include "KelvraSDK/base/KelvraSDKUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace KelvraSDKNS {

namespace {

// At a tenth of a second per frame, a wait of 2 seconds takes 20 frames.
constexpr double kFrame = 0.1;

// An empty component is enough here, because a routine is started on a component.
struct Host final : engine::Component {};

// Frames stepped until the routine calls back (-1 if it never does within `limit`).
int framesUntilCalled(double time, bool ignoreTimeScale, float timeScale, int limit = 60) {
    engine::Time::setTimeScale(timeScale);
    auto* host = engine::SceneObject::create("Host")->addComponent<Host>();
    bool called = false;
    // The callback writes to a local, so a routine still waiting when this function returns must
    // not be stepped further. The caller resets the runtime before each case.
    host->startRoutine(KelvraSDKUtility::ICoroutine(time, [&] { called = true; }, ignoreTimeScale));
    // Zero means the callback ran inside startRoutine, before any frame.
    if (called) return 0;
    for (int frame = 1; frame <= limit; ++frame) {
        engine::Runtime::step(kFrame);
        if (called) return frame;
    }
    return -1;
}

}  // namespace

TEST(KelvraSDKUtilityTest, RoutineWaitsByItsTimeAndClock) {
    struct Case {
        double time;
        bool ignoreTimeScale;
        float timeScale;
        int frames;
    };
    // Zero, tiny and negative times still wait one frame, and only NaN calls back at once. With
    // the time scale at 0 a scaled wait never ends within the limit, while one that ignores the
    // scale takes its 20 frames.
    const Case cases[] = {
        {0, false, 1, 1},     {0.005, false, 1, 1}, {-3, false, 1, 1},
        {2, true, 0, 20},     {2, false, 0, -1},    {2, false, 1, 20},
        {std::nan(""), false, 1, 0},
    };
    for (const Case& c : cases) {
        engine::Runtime::reset();
        EXPECT_EQ(framesUntilCalled(c.time, c.ignoreTimeScale, c.timeScale), c.frames) << c.time;
    }
    engine::Time::setTimeScale(1);
}

TEST(KelvraSDKUtilityTest, DebugLogOnlyWhenEnabledAndTimestampsClamp) {
    std::vector<std::string> lines;
    // Other tests in the same process may have turned the engine's log off.
    const bool wasEnabled = engine::Log::enabled();
    engine::Log::setEnabled(true);
    engine::Log::setSink([&](engine::Log::Level, std::string_view, std::string_view m) { lines.emplace_back(m); });
    KelvraSDKUtility::Log("hidden");
    KelvraSDKUtility::debugEnabled = true;
    KelvraSDKUtility::Log("shown");
    KelvraSDKUtility::debugEnabled = false;
    // The sink refers to the local list, so it has to go before the function returns.
    engine::Log::setSink({});
    engine::Log::setEnabled(wasEnabled);
    EXPECT_EQ(lines, std::vector<std::string>{KelvraSDKUtility::logPrefix + "shown"});

    using std::chrono::seconds;
    using std::chrono::system_clock;
    // In UTC the count is the plain seconds since the epoch.
    const char* tz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    // The C library picks up the changed variable here, and again after it is restored.
    tzset();
    EXPECT_EQ(KelvraSDKUtility::ToTimestamp(system_clock::time_point(seconds(1700000000))), 1700000000);
    // 3000000000 is above the 32-bit maximum of 2147483647, so it clamps instead of wrapping to a
    // negative number.
    EXPECT_EQ(KelvraSDKUtility::ToTimestamp(system_clock::time_point(seconds(3000000000LL))),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(KelvraSDKUtility::ToTimestamp(system_clock::time_point(seconds(-3000000000LL))),
              std::numeric_limits<std::int32_t>::min());
    if (tz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace KelvraSDKNS

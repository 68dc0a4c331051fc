/*
 * Checks the process-wide log and trace outputs by swapping their sinks for ones that collect
 * text, or by restoring the default sinks and capturing stderr and stdout. Sinks and switches are
 * shared by every test, so the fixture sets them up before each test and puts them back
 * afterwards.
 */
#include "Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEnabled(true);
        Log::setSink([this](Log::Level level, std::string_view topic, std::string_view message) {
            // The level is stored as its number: 0 for info, 1 for warning, 2 for error.
            lines.push_back(std::to_string(static_cast<int>(level)) + "|" + std::string(topic) + "|" +
                            std::string(message));
        });
        Trace::setSink([this](std::string_view text) { traced.emplace_back(text); });
    }
    // The sinks capture `this`, so they must be replaced before the fixture is destroyed.
    // Afterwards the log is on and the trace off.
    void TearDown() override {
        Log::setSink({});
        Log::setEnabled(true);
        Trace::setSink({});
        Trace::setEnabled(false);
    }
    std::vector<std::string> lines;
    std::vector<std::string> traced;
};

TEST_F(LogTest, SinkReceivesLevelTopicAndMessage) {
    Log::info("store", "loaded 3 keys");
    Log::warning("audio", "");
    Log::error("save", "disk full");
    EXPECT_EQ(lines, (std::vector<std::string>{"0|store|loaded 3 keys", "1|audio|", "2|save|disk full"}));
}

TEST_F(LogTest, DisabledDiscardsEveryLevel) {
    Log::setEnabled(false);
    EXPECT_FALSE(Log::enabled());
    Log::info("a", "x");
    Log::warning("a", "x");
    Log::error("a", "x");
    EXPECT_TRUE(lines.empty());
    Log::setEnabled(true);
    Log::error("a", "y");
    EXPECT_EQ(lines, (std::vector<std::string>{"2|a|y"}));
}

// The inner call arrives while the sink is still running, so a lock held around the sink would
// deadlock here.
TEST_F(LogTest, SinkMayLogItself) {
    Log::setSink([this](Log::Level, std::string_view topic, std::string_view message) {
        lines.emplace_back(message);
        // Only the outer topic logs again; without this condition the sink would call itself
        // without end.
        if (topic == "outer") Log::info("inner", "nested");
    });
    Log::info("outer", "first");
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "nested"}));
}

TEST_F(LogTest, DefaultSinkWritesOneLineToStderr) {
    // An empty sink selects the default one, here and in the tests below.
    Log::setSink({});
    ::testing::internal::CaptureStderr();
    Log::warning("save", "disk full");
    Log::info("store", "ok");
    Log::setEnabled(false);
    Log::error("hidden", "no");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] save: disk full\n[info] store: ok\n");
}

// `report` bypasses the switch that silences `warning`, so serious messages still get out.
TEST_F(LogTest, ReportsReachStderrWithTheLogSwitchedOff) {
    Log::setSink({});
    Log::setEnabled(false);
    ::testing::internal::CaptureStderr();
    Log::warning("chatter", "hidden");
    Log::report(Log::Level::Warning, "store", "entry 'k' is damaged");
    Log::report(Log::Level::Error, "store", "save failed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[warning] store: entry 'k' is damaged\n[error] store: save failed\n");
}

// The two switches are independent: the trace writes while the log is off, and nothing of it
// reaches the log sink.
TEST_F(LogTest, TraceIsOffUntilEnabledAndIgnoresTheLogSwitch) {
    Trace::setEnabled(false);
    Trace::line("scene load: Lobby");
    EXPECT_TRUE(traced.empty());

    Trace::setEnabled(true);
    Log::setEnabled(false);
    Trace::line("scene load: Lobby");
    Trace::line("popup open: Shop");
    EXPECT_EQ(traced, (std::vector<std::string>{"scene load: Lobby", "popup open: Shop"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, TraceDefaultSinkWritesLinesToStdout) {
    Trace::setSink({});
    Trace::setEnabled(true);
    ::testing::internal::CaptureStdout();
    Trace::line("toast: Not enough gold");
    Trace::line("popup close: Shop");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "toast: Not enough gold\npopup close: Shop\n");
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The switchable logger, on by default and callable from any thread. While disabled every message
// is discarded. Messages carry a topic; the default sink writes "[level] topic: message".
// report() is for what a player or tester must see even with the switch off (stored data found
// damaged, moved aside or lost, a save that failed); the switch only silences debug chatter.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view topic, std::string_view message)>;

    static void info(std::string_view topic, std::string_view message);
    static void warning(std::string_view topic, std::string_view message);
    static void error(std::string_view topic, std::string_view message);
    // Delivered whatever the switch says.
    static void report(Level level, std::string_view topic, std::string_view message);

    static void setEnabled(bool enabled);
    static bool enabled();
    // The sink receives every message that is not discarded; the default writes to stderr.
    // Passing an empty sink restores the default.
    static void setSink(Sink sink);
};

// The host's trace: one line per notable step (scene load, popup open and close, toast), printed
// to stdout (flushed) when the host was started with --trace. Off by default, and independent of
// the logger's switch.
class Trace {
public:
    static void line(std::string_view text);
    static void setEnabled(bool enabled);
    static bool enabled();
    using Sink = std::function<void(std::string_view)>;
    static void setSink(Sink sink);  // empty: stdout
};

}  // namespace engine

#include "Engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "info";
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
    }
    return "?";
}

// Messages may come from any thread; the switch is read without locking on the hot path.
std::atomic<bool> logEnabled{true};
std::mutex logMutex;
Log::Sink logSink;

std::atomic<bool> traceEnabled{false};
std::mutex traceMutex;
Trace::Sink traceSink;

void deliver(Log::Level level, std::string_view topic, std::string_view message) {
    Log::Sink sink;
    {
        std::lock_guard lock(logMutex);
        sink = logSink;
    }
    // Called outside the lock so a sink may itself log without deadlocking.
    if (sink) {
        sink(level, topic, message);
        return;
    }
    std::string line = "[";
    line += levelName(level);
    line += "] ";
    line += topic;
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void write(Log::Level level, std::string_view topic, std::string_view message) {
    if (logEnabled.load(std::memory_order_relaxed)) deliver(level, topic, message);
}

}  // namespace

void Log::info(std::string_view topic, std::string_view message) { write(Level::Info, topic, message); }
void Log::warning(std::string_view topic, std::string_view message) { write(Level::Warning, topic, message); }
void Log::error(std::string_view topic, std::string_view message) { write(Level::Error, topic, message); }

void Log::report(Level level, std::string_view topic, std::string_view message) { deliver(level, topic, message); }

void Log::setEnabled(bool enabled) { logEnabled.store(enabled); }
bool Log::enabled() { return logEnabled.load(); }

void Log::setSink(Sink sink) {
    std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void Trace::line(std::string_view text) {
    if (!traceEnabled.load(std::memory_order_relaxed)) return;
    Sink sink;
    {
        std::lock_guard lock(traceMutex);
        sink = traceSink;
    }
    if (sink) {
        sink(text);
        return;
    }
    std::string out(text);
    out += '\n';
    // One write per line keeps lines whole when several threads trace; flushed so a reader of a
    // crashed run still sees the last step.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void Trace::setEnabled(bool enabled) { traceEnabled.store(enabled); }
bool Trace::enabled() { return traceEnabled.load(); }

void Trace::setSink(Sink sink) {
    std::lock_guard lock(traceMutex);
    traceSink = std::move(sink);
}

}  // namespace engine

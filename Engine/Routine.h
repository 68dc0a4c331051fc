#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/SlotTable.h"

namespace engine {

class Component;
struct RoutineState;

// A timed routine: a coroutine hosted by a component.
//   Routine fade() { co_await wait::seconds(0.3f); ... }
//   host.startRoutine(fade());
// The body runs synchronously up to its first wait. Waits resume in the routine phase of a later
// frame (after the per-frame handlers), except wait::endOfFrame. A routine stops when it returns,
// when stopped, or when its host component's object is deactivated or destroyed; a stopped
// routine's frame (its locals) is destroyed at once, or, if it is the routine running right now,
// when it next suspends. An exception leaving a routine is logged and ends that routine.
// co_await on another Routine runs it nested, on the same host, and resumes when it returns.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from pooled blocks, so a routine started again and again (on a pooled
        // object) allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Nested run: co_await child();
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();

    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame, Done };

struct RoutineState {
    Component* host = nullptr;
    Routine::Handle top;                 // owns the outermost frame
    std::coroutine_handle<> current;     // innermost frame to resume
    WaitKind wait = WaitKind::None;
    double until = 0;                    // target time for the second waits
    std::int64_t frame = 0;              // frame in which the wait began
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    std::uint32_t slot = 0;              // in routineSlots()
    // The host's routines, in start order; unlinked when the state is recycled.
    RoutineState* prevOfHost = nullptr;
    RoutineState* nextOfHost = nullptr;
};

// The slots of every routine, process-wide like the objects', so a reference kept past its
// routine (or its engine context) reads none.
inline SlotTable<RoutineState>& routineSlots() {
    static auto* table = new SlotTable<RoutineState>();
    return *table;
}

// What startRoutine returns: lets the caller stop the routine or ask whether it still runs.
class RoutineRef {
public:
    RoutineRef() = default;
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    bool operator==(const RoutineRef& o) const { return state() == o.state(); }

private:
    friend class RoutineScheduler;
    explicit RoutineRef(SlotRef ref) : ref_(ref) {}
    RoutineState* state() const { return routineSlots().get(ref_); }
    SlotRef ref_;
};

namespace wait {

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes on the first later frame at which at least `s` seconds of game time have passed (to
// within a microsecond, so float durations end on the same frame as their double values);
// 0 means the next frame. Game time stands still at time scale 0, and so does this wait.
inline WaitAwaiter seconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
// The same on real (unscaled) time.
inline WaitAwaiter realSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
// Resumes on the first later frame at which `pred` is true (checked once a frame).
inline WaitAwaiter until(std::function<bool()> pred) { return {WaitKind::Condition, 0, std::move(pred)}; }
// Resumes in the end-of-frame phase of this frame (of the next one when already there).
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

}  // namespace wait

// The routines of one engine context: in start order for the resume passes, and per host, so
// stopping one component's routines costs what that component has. States are pooled.
// Driven by Runtime.
class RoutineScheduler {
public:
    static RoutineRef start(Component* host, Routine routine);
    static void stop(const RoutineRef& ref);
    static void stopAll(Component* host);
    static std::size_t runningCount();
    static std::size_t runningCount(const Component* host);

    // Frame phases.
    static void resumeFramePhase();
    static void resumeEndOfFramePhase();
    static void clear();
    static bool inEndOfFramePhase();

    // A component going away: its routines (all stopped by then) forget it.
    static void detachHost(Component* host);

    struct State {
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State();
        std::vector<std::unique_ptr<RoutineState>> pool;
        std::vector<RoutineState*> free;
        std::vector<RoutineState*> order;  // running, in start order
        bool inEndOfFrame = false;
    };

private:
    static State& state();
    static void resume(RoutineState& s);
    static void destroy(RoutineState& s);
    static void compact();
    static void recycle(State& st, RoutineState* s);
};

}  // namespace engine

/*
 * Runs timed routines as coroutines and reuses both their frames and their bookkeeping. start()
 * ties a frame to a RoutineState and runs it to its first wait; a wait writes what it waits for
 * into that state, and the two resume passes read it and continue the innermost frame. Ending a
 * routine frees its frames at once but leaves the state linked in the start-order and host lists
 * until compact() recycles it, so walks over those lists stay intact while routines stop or start
 * others.
 */
#include "Engine/Routine.h"

#include <algorithm>

#include "Engine/Component.h"
#include "Engine/EngineContext.h"
#include "Engine/Log.h"
#include "Engine/Time.h"

namespace engine {

namespace {
// A wait of 0.3 s at 1/120 s per frame must end on frame 36, not 37, whether the 0.3 came as a
// double or as a float (0.3f is 1.2e-8 above 0.3); a microsecond of slack covers both.
constexpr double kTimeEpsilon = 1e-6;

void logError(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::error("routine", ex.what());
    } catch (...) {
        Log::error("routine", "unknown exception");
    }
}
// Frame blocks by size class of 64 bytes up to 4 KiB; larger frames go to the heap as they are.
// The address sanitizer build keeps every frame on the heap, so a use after the end is caught.
constexpr std::size_t kFrameClass = 64;
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kFrameClasses = 0;
#else
// Classes 1 to 63 are pooled, so the largest pooled block has 63 * 64 = 4032 bytes.
constexpr std::size_t kFrameClasses = 64;
#endif

std::vector<void*>& spareFrames(std::size_t sizeClass) {
    // Never destroyed: frames may end during static destruction.
    static auto* spare = new std::vector<void*>[kFrameClasses + 1];
    return spare[sizeClass];
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // Rounds up to whole classes: 200 bytes gives (200 + 63) / 64 = 4, and a new block gets the
    // full 256 bytes so that any frame of that class can reuse it.
    const std::size_t c = (size + kFrameClass - 1) / kFrameClass;
    if (c >= kFrameClasses) return ::operator new(size);
    auto& spare = spareFrames(c);
    if (spare.empty()) return ::operator new(c * kFrameClass);
    void* block = spare.back();
    spare.pop_back();
    return block;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = (size + kFrameClass - 1) / kFrameClass;
    if (c >= kFrameClasses) return ::operator delete(frame);
    try {
        // Growing the list can throw, which must not leave a noexcept function; the block then
        // goes back to the heap.
        spareFrames(c).push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

// Empty after release(), when the scheduler owns the frame. A child routine held in its parent's
// frame is destroyed with it, so destroying the outermost frame ends the whole chain.
Routine::~Routine() {
    if (h_) h_.destroy();
}

// A nested routine hands control straight back to its parent, which becomes the frame to resume.
// The outermost one marks the state finished and lets control return to resume(). Either frame
// stays suspended at its end, so the promise's error can still be read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

// The child shares its parent's state, so a wait inside it is recorded there and later resumes the
// child, not the parent. Returning the handle starts the child at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    auto& p = h_.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) p.state->current = h_;
    return h_;
}

// Rethrows the child's exception at the parent's co_await, where it can be caught; uncaught, it
// becomes the parent's own error and travels outward to resume(), which logs it.
void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool RoutineRef::isRunning() const {
    const RoutineState* s = state();
    return s && !s->finished && !s->stopped;
}

void wait::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->current = h;
    s->wait = kind;
    // The passes need a later frame than this one, so a wait of 0 s begun in frame 10 resumes in
    // frame 11 at the earliest.
    s->frame = Time::frameCount();
    if (kind == WaitKind::GameSeconds) s->until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) s->until = Time::realtimeAsDouble() + seconds;
    // Begun in frame 10 before the end-of-frame phase, the stamp becomes 9 and the wait ends in
    // frame 10; begun within that phase it stays 10 and ends in frame 11.
    if (kind == WaitKind::EndOfFrame && !RoutineScheduler::inEndOfFramePhase()) s->frame -= 1;
    s->condition = std::move(condition);
}

RoutineScheduler::State& RoutineScheduler::state() { return EngineContext::current().routines; }

RoutineScheduler::State::~State() {
    for (auto& s : pool)
        if (s->top) s->top.destroy();
}

bool RoutineScheduler::inEndOfFramePhase() { return state().inEndOfFrame; }

RoutineRef RoutineScheduler::start(Component* host, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    State& st = state();
    if (st.free.empty()) {
        st.pool.push_back(std::make_unique<RoutineState>());
        st.free.push_back(st.pool.back().get());
    }
    RoutineState* s = st.free.back();
    st.free.pop_back();
    const SlotRef ref = routineSlots().add(s);
    s->slot = ref.index;
    s->host = host;
    s->top = h;
    s->current = h;
    // Must precede the first resume: the first wait finds the state through the promise.
    h.promise().state = s;
    // Appended to the host's ring: its first routine's prev is the last one.
    if (RoutineState* first = host->routines_) {
        RoutineState* last = first->prevOfHost;
        last->nextOfHost = s;
        s->prevOfHost = last;
        first->prevOfHost = s;
    } else {
        host->routines_ = s;
        s->prevOfHost = s;
    }
    st.order.push_back(s);
    resume(*s);
    return RoutineRef(ref);
}

void RoutineScheduler::stop(const RoutineRef& ref) {
    RoutineState* s = ref.state();
    if (!s || s->finished || s->stopped) return;
    s->stopped = true;
    // A running routine's frame is still executing and cannot be destroyed here; resume() does it
    // once control comes back.
    if (!s->running) destroy(*s);
}

void RoutineScheduler::stopAll(Component* host) {
    // States stay linked until recycled, which never happens inside this walk, so a frame whose
    // destructors stop or start routines of this host leaves the walk intact; routines started
    // meanwhile are appended and stopped too.
    for (RoutineState* s = host->routines_; s; s = s->nextOfHost) {
        if (s->finished || s->stopped) continue;
        s->stopped = true;
        if (!s->running) destroy(*s);
    }
}

// With host cleared, recycle() skips the unlinking and does not touch a component that may be gone
// by then.
void RoutineScheduler::detachHost(Component* host) {
    for (RoutineState* s = host->routines_; s;) {
        RoutineState* next = s->nextOfHost;
        s->host = nullptr;
        s->prevOfHost = s->nextOfHost = nullptr;
        s = next;
    }
    host->routines_ = nullptr;
}

std::size_t RoutineScheduler::runningCount() {
    const auto& order = state().order;
    return std::count_if(order.begin(), order.end(), [](const RoutineState* s) { return !s->finished && !s->stopped; });
}

std::size_t RoutineScheduler::runningCount(const Component* host) {
    std::size_t n = 0;
    for (const RoutineState* s = host->routines_; s; s = s->nextOfHost)
        if (!s->finished && !s->stopped) ++n;
    return n;
}

void RoutineScheduler::resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.condition = nullptr;
    s.current.resume();
    s.running = false;
    if (s.finished) {
        // Must be read before destroy(), which frees the promise holding it.
        if (s.top && s.top.promise().error) logError(s.top.promise().error);
        destroy(s);
    } else if (s.stopped) {
        destroy(s);
    }
}

void RoutineScheduler::destroy(RoutineState& s) {
    s.finished = true;
    if (s.top) {
        // The handle is emptied first, so a destructor in the frame that leads back here does not
        // destroy it twice.
        auto top = std::exchange(s.top, {});
        top.destroy();
    }
    s.condition = nullptr;
}

void RoutineScheduler::resumeFramePhase() {
    State& st = state();
    const std::int64_t frame = Time::frameCount();
    const double gameTime = Time::timeAsDouble();
    const double realTime = Time::realtimeAsDouble();
    // Routines started during the pass lie past n; they have already run to their first wait.
    const std::size_t n = st.order.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = st.order[i];
        if (s->finished || s->stopped || s->running || frame <= s->frame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameSeconds: ready = gameTime + kTimeEpsilon >= s->until; break;
            case WaitKind::RealSeconds: ready = realTime + kTimeEpsilon >= s->until; break;
            case WaitKind::Condition:
                try {
                    // An empty predicate counts as true, since calling it would throw.
                    ready = !s->condition || s->condition();
                } catch (...) {
                    logError(std::current_exception());
                    s->stopped = true;
                    destroy(*s);
                }
                break;
            default: break;
        }
        if (ready) resume(*s);
    }
    compact();
}

void RoutineScheduler::resumeEndOfFramePhase() {
    State& st = state();
    st.inEndOfFrame = true;
    const std::int64_t frame = Time::frameCount();
    const std::size_t n = st.order.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = st.order[i];
        if (s->finished || s->stopped || s->running) continue;
        if (s->wait == WaitKind::EndOfFrame && frame > s->frame) resume(*s);
    }
    st.inEndOfFrame = false;
    compact();
}

// For a host list A, B, C: removing A makes B first and B takes over the link to C, the last;
// removing C points A's back link at B.
void RoutineScheduler::recycle(State& st, RoutineState* s) {
    if (Component* host = s->host) {
        RoutineState* first = host->routines_;
        if (s == first) {
            host->routines_ = s->nextOfHost;
            if (s->nextOfHost) s->nextOfHost->prevOfHost = s->prevOfHost;
        } else {
            s->prevOfHost->nextOfHost = s->nextOfHost;
            if (s->nextOfHost) s->nextOfHost->prevOfHost = s->prevOfHost;
            else first->prevOfHost = s->prevOfHost;
        }
    }
    routineSlots().remove(s->slot);
    *s = RoutineState{};
    st.free.push_back(s);
}

// Filters in place, keeping start order. A state that is still running stays, as a resume() up the
// stack still uses it.
void RoutineScheduler::compact() {
    State& st = state();
    std::size_t w = 0;
    for (RoutineState* s : st.order) {
        if (s->finished && !s->running) recycle(st, s);
        else st.order[w++] = s;
    }
    st.order.resize(w);
}

void RoutineScheduler::clear() {
    State& st = state();
    // Stopping may run destructors that start routines: those are stopped in later rounds.
    while (!st.order.empty()) {
        const std::size_t n = st.order.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineState* s = st.order[i];
            s->stopped = true;
            if (!s->running) destroy(*s);
        }
        // Taken after the destructors ran, so routines they started count. With 3 states of which
        // 1 is running, the first round leaves 1, the second removes none and the loop ends.
        const std::size_t before = st.order.size();
        compact();
        if (st.order.size() == before) break;  // only running ones are left
    }
}

}  // namespace engine

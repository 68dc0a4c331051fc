#include "Engine/Routine.h"

#include <algorithm>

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
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    auto& p = h_.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) p.state->current = h_;
    return h_;
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool RoutineRef::isRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void wait::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->current = h;
    s->wait = kind;
    s->frame = Time::frameCount();
    if (kind == WaitKind::GameSeconds) s->until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) s->until = Time::realtimeAsDouble() + seconds;
    if (kind == WaitKind::EndOfFrame && !RoutineScheduler::inEndOfFramePhase()) s->frame -= 1;
    s->condition = std::move(condition);
}

RoutineRef RoutineScheduler::start(Component* host, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->host = host;
    state->top = h;
    state->current = h;
    h.promise().state = state.get();
    states_.push_back(state);
    resume(*state);
    return RoutineRef(state);
}

void RoutineScheduler::stop(const RoutineRef& ref) {
    auto s = ref.state_.lock();
    if (!s || s->finished || s->stopped) return;
    s->stopped = true;
    if (!s->running) destroy(*s);
}

void RoutineScheduler::stopAll(const Component* host) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto s = states_[i];
        if (s->host != host || s->finished || s->stopped) continue;
        s->stopped = true;
        if (!s->running) destroy(*s);
    }
}

std::size_t RoutineScheduler::runningCount() {
    return std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->finished && !s->stopped; });
}

std::size_t RoutineScheduler::runningCount(const Component* host) {
    return std::count_if(states_.begin(), states_.end(),
                         [host](auto& s) { return s->host == host && !s->finished && !s->stopped; });
}

void RoutineScheduler::resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.condition = nullptr;
    s.current.resume();
    s.running = false;
    if (s.finished) {
        if (s.top && s.top.promise().error) logError(s.top.promise().error);
        destroy(s);
    } else if (s.stopped) {
        destroy(s);
    }
}

void RoutineScheduler::destroy(RoutineState& s) {
    s.finished = true;
    if (s.top) {
        auto top = std::exchange(s.top, {});
        top.destroy();
    }
    s.condition = nullptr;
}

void RoutineScheduler::resumeFramePhase() {
    const std::int64_t frame = Time::frameCount();
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = states_[i];
        if (s->finished || s->stopped || s->running || frame <= s->frame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameSeconds: ready = Time::timeAsDouble() + kTimeEpsilon >= s->until; break;
            case WaitKind::RealSeconds: ready = Time::realtimeAsDouble() + kTimeEpsilon >= s->until; break;
            case WaitKind::Condition:
                try {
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
    inEndOfFrame_ = true;
    const std::int64_t frame = Time::frameCount();
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = states_[i];
        if (s->finished || s->stopped || s->running) continue;
        if (s->wait == WaitKind::EndOfFrame && frame > s->frame) resume(*s);
    }
    inEndOfFrame_ = false;
    compact();
}

void RoutineScheduler::compact() {
    std::erase_if(states_, [](const auto& s) { return s->finished && !s->running; });
}

void RoutineScheduler::clear() {
    auto all = std::move(states_);
    states_.clear();
    for (auto& s : all) {
        s->stopped = true;
        if (!s->running) destroy(*s);
    }
}

}  // namespace engine

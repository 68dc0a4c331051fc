/*
 * Moves values over time and runs the callbacks of tweens and delayed calls. Each update goes from
 * advance to seek, which reads the start value once the delay has passed, asks place for the loop
 * and position, writes the value in render and ends in report. Values of every type travel as one
 * to four doubles, called lanes. User code may kill a tween at almost any point, so halted is
 * checked after it runs. Handles reach a node only through its slot and only while it is alive.
 */
#include "Engine/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>

#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Saturate.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace engine {

namespace {

// Frame deltas are floats summed in double; a microsecond of slack keeps a tween from missing its
// end by a rounding error.
constexpr double kSlack = 1e-6;

void toLanes(float v, double* l) { l[0] = v; }
void toLanes(int v, double* l) { l[0] = v; }
void toLanes(Vector2 v, double* l) { l[0] = v.x, l[1] = v.y; }
void toLanes(Vector3 v, double* l) { l[0] = v.x, l[1] = v.y, l[2] = v.z; }
void toLanes(Color c, double* l) { l[0] = c.r, l[1] = c.g, l[2] = c.b, l[3] = c.a; }

template <typename T>
constexpr int laneCount() {
    if constexpr (std::is_same_v<T, Vector2>) return 2;
    else if constexpr (std::is_same_v<T, Vector3>) return 3;
    else if constexpr (std::is_same_v<T, Color>) return 4;
    else return 1;
}

// Rounds to the nearest integer, so 2.6 is written as 3. The cast is a saturating one because an
// overshooting ease or incremental loops can leave the range of int.
int toInt(double v) { return saturatingCast<int>(std::round(v)); }

template <typename T>
T fromLanes(const double* l) {
    if constexpr (std::is_same_v<T, float>) return static_cast<float>(l[0]);
    else if constexpr (std::is_same_v<T, int>) return toInt(l[0]);
    else if constexpr (std::is_same_v<T, Vector2>) return {static_cast<float>(l[0]), static_cast<float>(l[1])};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2])};
    else return {static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2]), static_cast<float>(l[3])};
}

}  // namespace

// ---- Tween ----

double Tween::span() const {
    const double d = loopDuration();
    const int loops = loopCount();
    // Tested before the endless case: loops without length take no time, however many there are.
    if (d <= kSlack) return delay_;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // A delay of 1 and three loops of 2 seconds end at 7.
    return delay_ + d * loops;
}

// Turns a local time into a loop and the seconds into it. With a delay of 1 and three loops of 2
// seconds, 4 is one second into loop 1, 5 is the start of loop 2, and 7 is the end of loop 2,
// because the last loop does not wrap round.
Tween::Place Tween::place(double local, bool toEnd) const {
    const double d = loopDuration();
    const int loops = loopCount();
    const double x = std::max(0.0, local - delay_);
    const bool finalLoopDone = loops > 0 && local >= span() - kSlack;
    if (d <= kSlack) return {loops > 0 ? loops - 1 : 0, d, true};
    if (finalLoopDone) return {loops - 1, d, true};
    if (toEnd) {
        // The loop in progress ends here: a position right on a boundary is the end of the loop before.
        const auto k = static_cast<std::int64_t>(std::ceil(x / d - 1e-9)) - 1;
        // With loops of 2 seconds, x = 4 gives loop 1 rather than 2. At x = 0 the formula gives
        // -1, which is raised to 0.
        return {std::max<std::int64_t>(0, k), d, true};
    }
    const auto k = static_cast<std::int64_t>(std::floor(x / d));
    return {k, std::clamp(x - static_cast<double>(k) * d, 0.0, d), false};
}

void Tween::report(bool atEnd) {
    invoke(onUpdate_);
    // onUpdate may have killed the tween, and then it must not complete.
    if (halted()) return;
    if (!atEnd) {
        // Being short of the end arms completion again, so a sequence that plays this node another
        // time gets its onComplete again.
        completeFired_ = false;
        return;
    }
    if (completeFired_) return;
    completeFired_ = true;
    // Comes before onComplete, so a delayed call has run its action by the time its completion is
    // announced.
    reached();
    if (halted()) return;
    invoke(onComplete_);
}

// The node counts as busy while seek runs user code, so a complete() from a callback is put off
// until the update has unwound. A kill takes effect at once, hence the check of alive_ before
// anything else is done.
void Tween::advance(double dt) {
    advanced_ = true;
    elapsed_ += dt;
    const double end = span();
    const bool finished = elapsed_ >= end - kSlack;
    ++busy_;
    // A finished tween is sent to its exact end, not to the elapsed time, which may lie past it.
    seek(finished ? end : elapsed_, false);
    --busy_;
    if (!alive_) return;
    if (failed_ || finished) die();
    else if (completeAsked_) completeNow();
}

void Tween::completeNow() {
    if (!alive_) return;
    if (busy_ > 0) {
        // Asked from inside its own update: done once that update has unwound.
        completeAsked_ = true;
        return;
    }
    double end = span();
    // An endless tween completes at the end of its current loop: with no delay, loops of 2 seconds
    // and 5 seconds elapsed, that is 6. The division is sound because span is infinite only when
    // the loop duration is above the slack.
    if (std::isinf(end)) {
        const double d = loopDuration();
        const double x = std::max(0.0, elapsed_ - delay_);
        end = delay_ + (std::floor(x / d) + 1) * d;
    }
    ++busy_;
    seek(end, true);
    --busy_;
    die();
}

void Tween::die(bool callbacks) {
    if (!alive_) return;
    // Cleared before any callback runs, so a kill from inside onKill finds the tween already dead
    // and onKill runs once.
    alive_ = false;
    Tweens::noteDeath(this);
    // Keeps the node from being released while the children and onKill run. Children die first, so
    // the node's own onKill comes last.
    ++busy_;
    killChildren(callbacks);
    if (callbacks) invoke(onKill_);
    --busy_;
}

const Tween* Tween::root() const {
    const Tween* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

bool Tween::halted() const {
    const Tween* r = root();
    return !r->alive_ || r->failed_;
}

void Tween::invoke(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy, so that a callback may replace or clear itself while it runs.
    std::function<void()> call = fn;
    // An exception from a callback is reported and the tween goes on, unlike one from a getter or
    // setter, which ends it through fail.
    try {
        call();
    } catch (const std::exception& e) {
        Runtime::handlerFailed((std::string("tween callback: ") + e.what()).c_str());
    } catch (...) {
        Runtime::handlerFailed("tween callback: unknown exception");
    }
}

void Tween::fail(const char* what) {
    Runtime::handlerFailed((std::string("tween getter or setter: ") + what + "; the tween is killed").c_str());
    // Marks the top node, so a failing tween inside a sequence ends the whole sequence. Nothing is
    // killed here: halted stops the work in progress, and advance or completeNow calls die once
    // seek has returned.
    const_cast<Tween*>(root())->failed_ = true;
}

void Tween::recycle() {
    delay_ = 0;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    ignoreTimeScale_ = false;
    linked_ = false;
    target_ = 0;
    link_.reset();
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
    parent_ = nullptr;
    // Giving up the slot is what cuts off references still held to the old tween before the node
    // is used again.
    if (ref_.index) tweenSlots().remove(ref_.index);
    ref_ = {};
    bornFrame_ = 0;
    elapsed_ = 0;
    busy_ = 0;
    alive_ = paused_ = started_ = advanced_ = completeFired_ = completeAsked_ = failed_ = false;
}

// ---- ValueTween ----

template <typename T>
void ValueTween::bind(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    accessor_ = Access<T>{std::move(get), std::move(set)};
    lanes_ = laneCount<T>();
    toLanes(end, goal_);
    // A negative duration counts as 0, and the tween then ends in its first update past the delay.
    duration_ = std::max(0.0f, duration);
}

// The body of bind is visible only in this file, so each value type needs its instantiation here.
// A new type also needs an Accessor alternative, a lane count and both lane conversions.
template void ValueTween::bind<float>(std::function<float()>, std::function<void(float)>, float, float);
template void ValueTween::bind<int>(std::function<int()>, std::function<void(int)>, int, float);
template void ValueTween::bind<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template void ValueTween::bind<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template void ValueTween::bind<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

void ValueTween::bindCall(std::function<void()> action, float delay) {
    accessor_ = std::move(action);
    lanes_ = 0;
    // With no duration, the span is just the delay, so place reports the end as soon as it has
    // passed and reached runs the action. A loop count does not repeat the action.
    duration_ = 0;
    delay_ = std::max(0.0f, delay);
}

bool ValueTween::start() {
    // Set before the getter runs, so a getter that throws is not tried again, and setDelay or
    // setRelative are ignored from here on.
    started_ = true;
    if (isCall()) return true;
    double now[4] = {};
    try {
        std::visit(
            [&](auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (!std::is_same_v<A, std::function<void()>>) toLanes(a.get(), now);
            },
            accessor_);
    } catch (const std::exception& e) {
        fail(e.what());
        return false;
    } catch (...) {
        fail("unknown exception");
        return false;
    }
    for (int i = 0; i < lanes_; ++i) {
        from_[i] = now[i];
        // A relative goal of 5 on a start value of 10 ends at 15. The sum is fixed here, so later
        // changes to the property by other code do not move the end.
        to_[i] = relative_ ? now[i] + goal_[i] : goal_[i];
    }
    return true;
}

void ValueTween::render(std::int64_t loop, double fraction) {
    const bool back = loopType_ == LoopType::Yoyo && loop % 2 != 0;
    // A quarter into a backward loop is eased as three quarters of a forward one.
    const double at = back ? 1 - fraction : fraction;
    const double p = ease(ease_, static_cast<float>(at));
    // Incremental loops add whole changes: from 10 to 15, loop 2 at an eased 0.5 gives 10 + 5 *
    // 2.5 = 22.5. Loop 0 has no shift and takes the exact ends below.
    const double shift = loopType_ == LoopType::Incremental ? static_cast<double>(loop) : 0;
    double v[4];
    for (int i = 0; i < lanes_; ++i) {
        const double change = to_[i] - from_[i];
        // The ends are copied, not computed, so that a finished tween lands exactly on its value.
        // They are told by the time, not the eased value: back and elastic curves pass 0 and 1
        // on the way and must overshoot there.
        if (shift != 0) v[i] = from_[i] + change * (shift + p);
        else if (at >= 1) v[i] = to_[i];
        else if (at <= 0) v[i] = from_[i];
        else v[i] = from_[i] + change * p;
    }
    try {
        std::visit(
            [&](auto& a) {
                using A = std::decay_t<decltype(a)>;
                if constexpr (!std::is_same_v<A, std::function<void()>>) a.set(fromLanes<typename A::Value>(v));
            },
            accessor_);
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("unknown exception");
    }
}

void ValueTween::seek(double local, bool toEnd) {
    if (!toEnd && local < delay_ - kSlack) {
        // Only a sequence running backwards brings a started tween back into its delay.
        if (started_) {
            // Puts the start value back, since the position is now before the first loop.
            if (!isCall()) render(0, 0);
            if (halted()) return;
            invoke(onUpdate_);
        }
        completeFired_ = false;
        return;
    }
    if (!started_ && !start()) return;
    const Place at = place(local, toEnd);
    const double d = duration_;
    // A tween without duration is drawn at its end, which also avoids dividing by zero.
    if (!isCall()) render(at.loop, d <= kSlack ? 1.0 : at.within / d);
    // The setter may have thrown or killed the tween; neither onUpdate nor onComplete follows
    // then.
    if (halted()) return;
    report(at.atEnd);
}

void ValueTween::snap(bool toEnd) {
    if (!started_ && !start()) return;
    if (!isCall()) {
        const int loops = loopCount();
        // The end is that of the last loop, which need not be the end value: two Yoyo loops render
        // loop 1 at fraction 1, back at the start value.
        if (toEnd) render(loops > 0 ? loops - 1 : 0, 1);
        else render(0, 0);
    }
    // Snapping to the end counts as completed without running onComplete; snapping to the start
    // arms it again.
    completeFired_ = toEnd;
}

void ValueTween::reached() {
    // Alternative 0 of the accessor is the action, the same test isCall makes.
    if (isCall()) invoke(std::get<0>(accessor_));
}

void ValueTween::recycle() {
    // Replacing the accessor frees whatever the getter and setter had captured.
    accessor_ = std::function<void()>();
    duration_ = 0;
    ease_ = Ease::OutQuad;
    relative_ = false;
    lanes_ = 0;
    Tween::recycle();
}

// ---- References ----

Tween* TweenHandle::node() const {
    Tween* n = tweenSlots().get(ref_);
    // A dead node can keep its slot until it is recycled, so finding it is not enough.
    return n && n->alive_ ? n : nullptr;
}

bool TweenHandle::isActive() const { return node() != nullptr; }

bool TweenHandle::isPlaying() const {
    const Tween* n = node();
    if (!n) return false;
    // Pause and link are read from the top node, because a tween inside a sequence is driven by
    // that sequence.
    const Tween* r = n->root();
    if (r->paused_) return false;
    if (!r->linked_) return true;
    const SceneObject* o = r->link_.get();
    return o && o->activeInHierarchy();
}

void TweenHandle::kill(bool complete) const {
    Tween* n = node();
    if (!n) return;
    if (n->parent_) {
        Log::warning("tween", "kill ignored: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete) n->completeNow();
    else n->die();
}

void TweenHandle::pause() const {
    Tween* n = node();
    if (n && n->parent_) Log::warning("tween", "pause ignored: a tween inside a sequence is driven by its sequence");
    else if (n) n->paused_ = true;
}

void TweenHandle::play() const {
    Tween* n = node();
    if (n && n->parent_) Log::warning("tween", "play ignored: a tween inside a sequence is driven by its sequence");
    else if (n) n->paused_ = false;
}

void TweenHandle::applyDelay(float seconds) const {
    // place subtracts the delay from the local time, so changing it after the start would make the
    // value jump.
    if (Tween* n = node(); n && !n->started_) n->delay_ = std::max(0.0f, seconds);
}

void TweenHandle::applyLoops(int count, LoopType type) const {
    if (Tween* n = node()) {
        // Any negative count is stored as -1, and 0 becomes 1.
        n->loops_ = count < 0 ? -1 : std::max(1, count);
        n->loopType_ = type;
    }
}

void TweenHandle::applyIgnoreTimeScale(bool ignore) const {
    if (Tween* n = node()) n->ignoreTimeScale_ = ignore;
}

void TweenHandle::applyTarget(TweenTarget target) const {
    if (Tween* n = node()) n->target_ = target.key();
}

void TweenHandle::applyLink(SceneObject* object) const {
    if (Tween* n = node()) {
        n->link_ = Handle<SceneObject>(object);
        // Kept apart from the handle so that a link whose object is gone can be told from no link
        // at all.
        n->linked_ = object != nullptr;
    }
}

void TweenHandle::applyLink(const Handle<SceneObject>& object) const { applyLink(object.get()); }

void TweenHandle::applyCallback(Callback which, std::function<void()> fn) const {
    Tween* n = node();
    if (!n) return;
    // A callback replaces the one set before; they do not add up.
    switch (which) {
        case Callback::Update: n->onUpdate_ = std::move(fn); break;
        case Callback::Complete: n->onComplete_ = std::move(fn); break;
        case Callback::Kill: n->onKill_ = std::move(fn); break;
    }
}

TweenRef& TweenRef::setEase(Ease ease) {
    // The cast holds because a TweenRef is only made from a ValueTween. The ease may change while
    // the tween runs and applies from the next render.
    if (Tween* n = node()) static_cast<ValueTween*>(n)->ease_ = ease;
    return *this;
}

TweenRef& TweenRef::setRelative(bool relative) {
    // Once start has computed the end value the flag would have no effect, so a late call is
    // ignored.
    if (auto* v = static_cast<ValueTween*>(node()); v && !v->started_) v->relative_ = relative;
    return *this;
}

}  // namespace engine

/*
 * Plays a timeline of tweens and callbacks forwards, backwards and across loops, and builds that
 * timeline through SequenceRef. A seek turns local time into a loop and a time within it; moveTo
 * then walks there from the last position, one loop at a time, and play sends each stretch to
 * forward or backward. Each entry remembers how far it has been played, so a stretch touches only
 * what it passes. User callbacks can halt the sequence, so the walk checks halted() after them and
 * stops. Building is refused once the sequence has started, because the loop length is fixed at
 * that point.
 */
#include "Engine/Sequence.h"

#include <algorithm>
#include <string>

#include "Engine/Log.h"
#include "Engine/Tweens.h"

namespace engine {

namespace {
// Seconds. An entry this close ahead of the playhead counts as reached, which absorbs rounding in
// summed times.
constexpr double kSlack = 1e-6;
}

double Sequence::loopDuration() const {
    if (started_) return loopLength_;
    // Spans are read again here, so a child whose span grew after it was added still fits. With a
    // built length of 2 and a child at 1.5 now spanning 1, the loop lasts 2.5.
    double d = length_;
    for (const Entry& e : entries_)
        if (e.tween) d = std::max(d, e.at + e.tween->span());
    return d;
}

void Sequence::begin() {
    // The length must be taken before started_ is set: from then on loopDuration returns
    // loopLength_ itself.
    loopLength_ = loopDuration();
    started_ = true;
    loop_ = 0;
    within_ = 0;
}

void Sequence::seek(double local, bool toEnd) {
    // Back inside the delay, a started sequence is rewound to the very start; one that has not
    // started is left untouched.
    if (!toEnd && local < delay_ - kSlack) {
        if (started_) {
            moveTo(0, 0);
            if (halted()) return;
            invoke(onUpdate_);
        }
        completeFired_ = false;
        return;
    }
    if (!started_) begin();
    const Place at = place(local, toEnd);
    moveTo(at.loop, at.within);
    if (halted()) return;
    report(at.atEnd);
}

// Walks loop by loop so that every callback and every nested tween on the way is passed in order.
void Sequence::moveTo(std::int64_t loop, double within) {
    // With loops of 2 s, going from 1.5 in loop 0 to 0.5 in loop 2 plays 1.5 to 2, then 0 to 2,
    // then 0 to 0.5, with a turn between loops.
    while (loop_ < loop) {
        play(loop_, within_, loopLength_);
        if (halted()) return;
        turn(loop_, true);
        ++loop_;
        within_ = 0;
    }
    while (loop_ > loop) {
        play(loop_, within_, 0);
        if (halted()) return;
        turn(loop_ - 1, false);
        --loop_;
        within_ = loopLength_;
    }
    play(loop_, within_, within);
    within_ = within;
}

void Sequence::play(std::int64_t loop, double from, double to) {
    // Odd yoyo loops run the timeline in reverse. In loop 1 of a 2 s yoyo, moving from 0 to 0.5
    // becomes 2 to 1.5 on the timeline and goes backward.
    const bool mirrored = loopType_ == LoopType::Yoyo && loop % 2 != 0;
    const double xFrom = mirrored ? loopLength_ - from : from;
    const double xTo = mirrored ? loopLength_ - to : to;
    // A stretch of no length still goes in the loop's own direction, so entries at time 0 are
    // reached when the sequence starts at 0.
    if (xTo > xFrom || (xTo == xFrom && !mirrored)) forward(xTo);
    else backward(xTo);
}

void Sequence::forward(double x) {
    for (Entry& e : entries_) {
        if (e.tween) {
            // A tween not yet reached is left alone until its start. Once reached, it is clamped
            // to its span, so a long step still renders its exact end.
            if (e.pos < 0 && x < e.at - kSlack) continue;
            const double local = std::clamp(x - e.at, 0.0, e.tween->span());
            if (local == e.pos) continue;
            e.pos = local;
            e.tween->seek(local, false);
        } else {
            if (e.done || x < e.at - kSlack) continue;
            // Marked before the call, so the entry's state is already right when the callback
            // runs.
            e.done = true;
            invoke(e.call);
        }
        if (halted()) return;
    }
}

void Sequence::backward(double x) {
    // Reverse order undoes later entries first, so where several tweens drive the same value the
    // earliest is applied last.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Entry& e = *it;
        if (e.tween) {
            if (e.pos < 0) continue;
            const double local = std::clamp(x - e.at, 0.0, e.tween->span());
            if (local == e.pos) continue;
            e.pos = local;
            e.tween->seek(local, false);
        } else {
            // Only a callback passed on the way forward runs on the way back; clearing done lets
            // the next forward pass run it again.
            if (!e.done || x > e.at + kSlack) continue;
            e.done = false;
            invoke(e.call);
        }
        if (halted()) return;
    }
}

// Between loop `lowerLoop` and the next. A yoyo turns round: the callbacks at the turning point
// have just run and must not run again as the next loop leaves it. A restart jumps to the other end.
void Sequence::turn(std::int64_t lowerLoop, bool forwardInTime) {
    if (loopType_ == LoopType::Yoyo) {
        // The loop below an even-to-odd boundary ends at the timeline's end, the other kind at its
        // start. Callbacks at the end are marked not done, which backward skips; those at the
        // start are marked done, which forward skips.
        const bool atEnd = lowerLoop % 2 == 0;
        for (Entry& e : entries_) {
            if (!e.tween && (atEnd ? e.at >= loopLength_ - kSlack : e.at <= kSlack)) e.done = !atEnd;
        }
        return;
    }
    // Incremental loops of a sequence restart.
    setEntries(!forwardInTime);
}

void Sequence::snap(bool toEnd) {
    if (!started_) begin();
    const int loops = loopCount();
    // The last loop of a yoyo with 4 loops is loop 3, an odd one, so its end is the start of the
    // timeline.
    loop_ = toEnd ? std::max(0, loops - 1) : 0;
    within_ = toEnd ? loopLength_ : 0;
    // A yoyo with an even number of loops ends where it began.
    setEntries(toEnd && !(loopType_ == LoopType::Yoyo && loop_ % 2 != 0));
    completeFired_ = toEnd;
}

void Sequence::setEntries(bool toEnd) {
    if (toEnd) {
        for (Entry& e : entries_) {
            if (e.tween) {
                e.tween->snap(true);
                e.pos = e.tween->span();
            } else {
                e.done = true;
            }
            if (halted()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            // Tweens never reached keep pos at -1 and are not touched. The others go back to 0 in
            // reverse order, leaving the earliest entry's start values in place.
            if (it->tween && it->pos >= 0) {
                it->tween->snap(false);
                it->pos = 0;
            } else if (!it->tween) {
                it->done = false;
            }
            if (halted()) return;
        }
    }
}

bool Sequence::matches(std::uintptr_t key) const {
    if (target_ == key) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->matches(key)) return true;
    return false;
}

void Sequence::killChildren(bool callbacks) {
    for (Entry& e : entries_)
        if (e.tween) e.tween->die(callbacks);
}

void Sequence::recycle() {
    // The children are owned here, so they are released before the entries that point to them are
    // cleared.
    for (Entry& e : entries_)
        if (e.tween) Tweens::release(e.tween);
    entries_.clear();
    length_ = lastStart_ = loopLength_ = within_ = 0;
    loop_ = 0;
    Tween::recycle();
}

void Sequence::add(double at, Tween* tween, std::function<void()> call) {
    // upper_bound places the entry after those with the same start, so equal times play in the
    // order added. Callers update length_ themselves.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), at, [](double t, const Entry& e) { return t < e.at; });
    Entry e;
    e.at = at;
    e.tween = tween;
    e.call = std::move(call);
    entries_.insert(it, std::move(e));
    lastStart_ = at;
}

// ---- SequenceRef ----

Sequence* SequenceRef::editable(const char* what) const {
    Tween* n = node();
    if (!n) {
        Log::warning("tween", std::string(what) + " ignored: the sequence is no longer active");
        return nullptr;
    }
    // A sequence inside another is refused as well: its parent has already placed it using its
    // span.
    if (n->advanced_ || n->started_ || n->parent_) {
        Log::warning("tween", std::string(what) + " ignored: a sequence is built before it first updates and outside other sequences");
        return nullptr;
    }
    return static_cast<Sequence*>(n);
}

Tween* SequenceRef::adoptable(const Sequence* s, const TweenHandle& tween, const char* what) const {
    Tween* t = tween.node();
    if (!t) {
        Log::warning("tween", std::string(what) + " ignored: the tween given is not active");
        return nullptr;
    }
    // The first test stops a sequence from being added to itself.
    if (t == s || t->parent_ || t->advanced_ || t->started_) {
        Log::warning("tween", std::string(what) + " ignored: a sequence takes only a tween that has not updated yet and is in no sequence");
        return nullptr;
    }
    return t;
}

SequenceRef& SequenceRef::append(const TweenHandle& tween) {
    if (Sequence* s = editable("append"))
        if (Tween* t = adoptable(s, tween, "append")) {
            Tweens::adopt(s, t);
            const double at = s->length_;
            s->add(at, t, {});
            s->length_ = at + t->span();
        }
    return *this;
}

SequenceRef& SequenceRef::join(const TweenHandle& tween) {
    if (Sequence* s = editable("join"))
        if (Tween* t = adoptable(s, tween, "join")) {
            Tweens::adopt(s, t);
            const double at = s->lastStart_;
            s->add(at, t, {});
            // A join may outlast what it joins. After a 2 s append at 0, joining 3 s makes the
            // length 3, and the next append starts there.
            s->length_ = std::max(s->length_, at + t->span());
        }
    return *this;
}

SequenceRef& SequenceRef::insert(float at, const TweenHandle& tween) {
    if (Sequence* s = editable("insert"))
        if (Tween* t = adoptable(s, tween, "insert")) {
            Tweens::adopt(s, t);
            // A negative start is taken as 0.
            const double start = std::max(0.0f, at);
            s->add(start, t, {});
            s->length_ = std::max(s->length_, start + t->span());
        }
    return *this;
}

SequenceRef& SequenceRef::appendInterval(float seconds) {
    if (Sequence* s = editable("appendInterval")) {
        // A join after an interval therefore starts together with the interval, not after it.
        s->lastStart_ = s->length_;
        s->length_ += std::max(0.0f, seconds);
    }
    return *this;
}

SequenceRef& SequenceRef::prependInterval(float seconds) {
    if (Sequence* s = editable("prependInterval")) {
        const double shift = std::max(0.0f, seconds);
        // All starts move by the same amount, so the entries stay sorted.
        for (Sequence::Entry& e : s->entries_) e.at += shift;
        s->length_ += shift;
        s->lastStart_ += shift;
    }
    return *this;
}

SequenceRef& SequenceRef::appendCallback(std::function<void()> action) {
    if (Sequence* s = editable("appendCallback")) {
        // A callback has no length, so the sequence's end stays put. An empty action adds no entry
        // but still sets where the next join goes.
        if (action) s->add(s->length_, nullptr, std::move(action));
        else s->lastStart_ = s->length_;
    }
    return *this;
}

}  // namespace engine

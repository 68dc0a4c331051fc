#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Tween.h"

namespace engine {

// A timeline of tweens, nested sequences and callbacks, each at a start time in seconds; one loop
// lasts until the last of them ends (or the appended intervals, if later).
class Sequence final : public Tween {
public:
    Sequence() = default;

private:
    friend class Tweens;
    friend class SequenceRef;

    struct Entry {
        double at = 0;
        Tween* tween = nullptr;      // owned; none for a callback
        std::function<void()> call;  // a callback entry
        double pos = -1;             // the tween's local time last rendered; -1 before it was reached
        bool done = false;           // the callback has run in the current direction
    };

    bool isSequence() const override { return true; }
    double loopDuration() const override;
    void seek(double local, bool toEnd) override;
    void snap(bool toEnd) override;
    bool matches(std::uintptr_t key) const override;
    void killChildren(bool callbacks) override;
    void recycle() override;

    void begin();
    void add(double at, Tween* tween, std::function<void()> call);
    void moveTo(std::int64_t loop, double within);
    void play(std::int64_t loop, double from, double to);
    void forward(double x);
    void backward(double x);
    void turn(std::int64_t lowerLoop, bool forwardInTime);
    // Every entry at the start (or the end) of the timeline, without callbacks.
    void setEntries(bool toEnd);

    std::vector<Entry> entries_;  // by start time, then in the order added
    double length_ = 0;           // built length: where the next append goes
    double lastStart_ = 0;        // where the next join goes
    double loopLength_ = 0;       // fixed when the sequence starts
    std::int64_t loop_ = 0;
    double within_ = 0;
};

// A sequence made by Tweens::sequence. It is built before its first update; afterwards (and for
// a sequence inside another) the building calls are refused with a logged warning.
// The tweens added must be fresh: not yet updated and in no sequence; the sequence then owns them.
class SequenceRef : public TweenOptions<SequenceRef> {
public:
    SequenceRef() = default;
    // At the end of the sequence.
    SequenceRef& append(const TweenHandle& tween);
    // At the start of the last thing appended, joined, inserted or the last interval appended.
    SequenceRef& join(const TweenHandle& tween);
    // At `at` seconds from the sequence's start; the sequence grows to hold it.
    SequenceRef& insert(float at, const TweenHandle& tween);
    // A pause of `seconds` at the end.
    SequenceRef& appendInterval(float seconds);
    // A pause of `seconds` at the start: everything added so far moves later.
    SequenceRef& prependInterval(float seconds);
    // `action` runs when the sequence reaches its current end (both ways in yoyo loops).
    SequenceRef& appendCallback(std::function<void()> action);

private:
    friend class Tweens;
    explicit SequenceRef(Sequence* s) : TweenOptions(s) {}
    Sequence* editable(const char* what) const;
    Tween* adoptable(const Sequence* s, const TweenHandle& tween, const char* what) const;
};

}  // namespace engine

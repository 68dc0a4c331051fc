#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>

#include "Engine/Color.h"
#include "Engine/Ease.h"
#include "Engine/Object.h"
#include "Engine/SlotTable.h"
#include "Engine/Vector.h"

namespace engine {

class SceneObject;
class Sequence;
class Tween;

// The slots of every tween node, process-wide like the objects', so a reference kept past its
// tween (or its engine context) reads inactive.
inline SlotTable<Tween>& tweenSlots() {
    static auto* table = new SlotTable<Tween>();
    return *table;
}

class SequenceRef;
class Tweens;

enum class LoopType : unsigned char {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end value to the start value, the ease mirrored in time
    Incremental,  // every loop goes on from where the last one ended: loop k runs start + k × (end − start) onwards
};

// What kill, complete, pause and play by target look for: any pointer or integral id; null and 0 mean none.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const void* p) : key_(reinterpret_cast<std::uintptr_t>(p)) {}
    template <std::integral I>
    TweenTarget(I id) : key_(static_cast<std::uintptr_t>(id)) {}
    std::uintptr_t key() const { return key_; }
    bool none() const { return key_ == 0; }

private:
    std::uintptr_t key_ = 0;
};

// The engine-owned state of one tween, delayed call or sequence. Nodes are pooled and reused, so
// game code never keeps one: it holds a TweenRef or SequenceRef, which reads inactive once its node ends.
// Times are in seconds; `local` positions count from the node's creation, its delay included.
class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

protected:
    friend class Tweens;
    friend class TweenHandle;
    friend class Sequence;
    friend class SequenceRef;

    struct Place {
        std::int64_t loop;
        double within;  // seconds into that loop
        bool atEnd;     // the final position: completion is due
    };

    Tween() = default;
    virtual bool isSequence() const = 0;
    virtual double loopDuration() const = 0;
    // Moves to `local` and renders it; `toEnd` forces the end of the loop reached (completion).
    virtual void seek(double local, bool toEnd) = 0;
    // Sets the start (or end) values at once without running callbacks: used when a sequence
    // restarts a loop.
    virtual void snap(bool toEnd) = 0;
    virtual bool matches(std::uintptr_t key) const { return target_ == key; }
    virtual void killChildren(bool callbacks) { (void)callbacks; }
    virtual void reached() {}
    virtual void recycle();

    // Endless loops count as one inside a sequence.
    int loopCount() const { return loops_ < 0 && parent_ ? 1 : loops_; }
    double span() const;  // delay + all loops; infinite for endless loops
    Place place(double local, bool toEnd) const;
    // After rendering: onUpdate, then completion when due.
    void report(bool atEnd);
    // Top level only: one update of `dt` seconds, and the end of it.
    void advance(double dt);
    void completeNow();
    void die(bool callbacks = true);
    const Tween* root() const;
    // Its top node has been killed or has failed: whatever is in progress stops.
    bool halted() const;
    void invoke(const std::function<void()>& fn);
    void fail(const char* what);

    // Options.
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool linked_ = false;
    std::uintptr_t target_ = 0;
    Handle<SceneObject> link_;
    std::function<void()> onUpdate_, onComplete_, onKill_;

    // State.
    Tween* parent_ = nullptr;  // the sequence that owns it
    SlotRef ref_;              // in tweenSlots() from acquisition until recycled
    std::int64_t bornFrame_ = 0;
    double elapsed_ = 0;  // top level: local time reached so far
    int busy_ = 0;        // top level: user code of this node is on the stack; it must not be released
    bool alive_ = false;
    bool paused_ = false;
    bool started_ = false;  // the delay has passed (start values read)
    bool advanced_ = false; // updated at least once by the engine
    bool completeFired_ = false;
    bool completeAsked_ = false;
    bool failed_ = false;
};

// A tween of one float, int, Vector2, Vector3 or Color value, or a delayed call (no value).
class ValueTween final : public Tween {
public:
    ValueTween() = default;

private:
    friend class Tweens;
    friend class TweenRef;

    template <typename T>
    struct Access {
        using Value = T;
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Accessor = std::variant<std::function<void()>, Access<float>, Access<int>, Access<Vector2>, Access<Vector3>,
                                  Access<Color>>;

    bool isSequence() const override { return false; }
    double loopDuration() const override { return duration_; }
    void seek(double local, bool toEnd) override;
    void snap(bool toEnd) override;
    void reached() override;
    void recycle() override;

    template <typename T>
    void bind(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    void bindCall(std::function<void()> action, float delay);
    bool isCall() const { return accessor_.index() == 0; }
    bool start();
    void render(std::int64_t loop, double fraction);

    Accessor accessor_;
    double duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    int lanes_ = 0;
    double goal_[4] = {};  // the end value as given (an offset when relative)
    double from_[4] = {};
    double to_[4] = {};
};

// A reference to a tween or sequence: stays valid to call after the tween ended (it then reads
// inactive and ignores every call).
class TweenHandle {
public:
    // True from creation until the tween completes, is killed or its link is gone.
    bool isActive() const;
    // Active, not paused, and its link (if any) present and active in the hierarchy.
    bool isPlaying() const;
    // Ends the tween; with `complete` it first jumps to its final value and runs onComplete.
    void kill(bool complete = false) const;
    void complete() const { kill(true); }
    void pause() const;
    void play() const;
    bool operator==(const TweenHandle& o) const { return ref_ == o.ref_; }

protected:
    friend class SequenceRef;
    enum class Callback { Update, Complete, Kill };

    TweenHandle() = default;
    explicit TweenHandle(Tween* t) : ref_(t ? t->ref_ : SlotRef{}) {}
    Tween* node() const;
    void applyDelay(float seconds) const;
    void applyLoops(int count, LoopType type) const;
    void applyIgnoreTimeScale(bool ignore) const;
    void applyTarget(TweenTarget target) const;
    void applyLink(SceneObject* object) const;
    void applyLink(const Handle<SceneObject>& object) const;
    void applyCallback(Callback which, std::function<void()> fn) const;

    SlotRef ref_;
};

// The options every tween and sequence takes, each returning the reference for chaining.
template <typename Self>
class TweenOptions : public TweenHandle {
public:
    // Seconds to wait before starting; only before the tween starts.
    Self& setDelay(float seconds) {
        applyDelay(seconds);
        return self();
    }
    // `count` loops (-1 or any negative: endless; 0 counts as 1).
    Self& setLoops(int count, LoopType type = LoopType::Restart) {
        applyLoops(count, type);
        return self();
    }
    // Real seconds instead of game seconds: runs on at time scale 0.
    Self& setIgnoreTimeScale(bool ignore = true) {
        applyIgnoreTimeScale(ignore);
        return self();
    }
    Self& setTarget(TweenTarget target) {
        applyTarget(target);
        return self();
    }
    // Killed once `object` is removed; holds while it is inactive in the hierarchy. Null unlinks.
    Self& setLink(SceneObject* object) {
        applyLink(object);
        return self();
    }
    Self& setLink(const Handle<SceneObject>& object) {
        applyLink(object);
        return self();
    }
    // After every update that rendered a value.
    Self& onUpdate(std::function<void()> fn) {
        applyCallback(Callback::Update, std::move(fn));
        return self();
    }
    // Once, right after the final value was set.
    Self& onComplete(std::function<void()> fn) {
        applyCallback(Callback::Complete, std::move(fn));
        return self();
    }
    // Once, when the tween ends for any reason (completed, killed, link gone).
    Self& onKill(std::function<void()> fn) {
        applyCallback(Callback::Kill, std::move(fn));
        return self();
    }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A tween made by Tweens::to or Tweens::delayedCall.
class TweenRef : public TweenOptions<TweenRef> {
public:
    TweenRef() = default;
    TweenRef& setEase(Ease ease);
    // The end value given is an offset from the start value read when the tween starts.
    TweenRef& setRelative(bool relative = true);

private:
    friend class Tweens;
    explicit TweenRef(ValueTween* t) : TweenOptions(t) {}
};

}  // namespace engine

/*
 * Runs the pool and the per-frame pass for tweens and sequences of the current engine context. A
 * new tween or sequence takes a node from a free list, gets a slot for references to find it by,
 * and joins the active list, which update walks once a frame. Ending a node changes flags and
 * counts at once, but the node stays listed until compaction recycles it and returns it to its
 * free list. Compaction is held off while the depth counter is above zero, so loops over the
 * active list can run callbacks that end or create tweens.
 */
#include "Engine/Tweens.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/EngineContext.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

Tweens::Store::~Store() {
    // A node still alive (a context ended mid-frame) leaves no slot pointing at freed memory.
    for (auto& t : tweenNodes)
        if (t->ref_.index) tweenSlots().remove(t->ref_.index);
    for (auto& q : sequenceNodes)
        if (q->ref_.index) tweenSlots().remove(q->ref_.index);
}

namespace {

// Looked up on each call, so every operation here touches just the context that is current at that
// moment.
Tweens::Store& store() { return EngineContext::current().tweens; }

template <typename Node>
void provide(std::vector<std::unique_ptr<Node>>& nodes, std::vector<Node*>& free, int wanted) {
    // A wanted count of zero or less adds nothing, so callers may pass capacity minus live even
    // when that is negative.
    while (static_cast<int>(free.size()) < wanted) {
        nodes.push_back(std::make_unique<Node>());
        free.push_back(nodes.back().get());
    }
}

// The pool size is checked against the nodes alive; going over doubles it and says so.
void makeRoom(int live, int& capacity, const char* what) {
    if (live < capacity) return;
    // Doubling 0 would stay 0, hence the floor of 1: capacity 0 becomes 1, and 128 becomes 256.
    const int grown = std::max(1, capacity * 2);
    Log::warning("tween", "more than " + std::to_string(capacity) + " " + what + " at once; capacity grows to " +
                              std::to_string(grown));
    capacity = grown;
}

}  // namespace

ValueTween* Tweens::acquireTween() {
    Tweens::Store& s = store();
    // Must run before the free list is filled, because the number of new nodes is taken from the
    // capacity it may raise. If the capacity was set far below the live count, one doubling may
    // not catch up: with 100 live and capacity 10 it becomes 20, the difference is -80, and the
    // floor of 1 still yields a node.
    makeRoom(s.liveTweens, s.tweenCapacity, "tweens");
    // Nodes that died this frame come back at the next compaction: new ones only when none is free.
    if (s.freeTweens.empty()) provide(s.tweenNodes, s.freeTweens, std::max(1, s.tweenCapacity - s.liveTweens));
    ValueTween* t = s.freeTweens.back();
    s.freeTweens.pop_back();
    ++s.liveTweens;
    t->alive_ = true;
    t->ref_ = tweenSlots().add(t);
    // update skips a node whose birth frame is the current one, which keeps a new tween still
    // until the next frame.
    t->bornFrame_ = Time::frameCount();
    s.active.push_back(t);
    return t;
}

// The five overloads differ just in value type. The template in the header wraps its callables in
// std::function of the exact type, which selects the matching overload here.
TweenRef Tweens::make(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    ValueTween* t = acquireTween();
    t->bind<float>(std::move(get), std::move(set), end, duration);
    return TweenRef(t);
}

TweenRef Tweens::make(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    ValueTween* t = acquireTween();
    t->bind<int>(std::move(get), std::move(set), end, duration);
    return TweenRef(t);
}

TweenRef Tweens::make(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    ValueTween* t = acquireTween();
    t->bind<Vector2>(std::move(get), std::move(set), end, duration);
    return TweenRef(t);
}

TweenRef Tweens::make(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    ValueTween* t = acquireTween();
    t->bind<Vector3>(std::move(get), std::move(set), end, duration);
    return TweenRef(t);
}

TweenRef Tweens::make(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    ValueTween* t = acquireTween();
    t->bind<Color>(std::move(get), std::move(set), end, duration);
    return TweenRef(t);
}

TweenRef Tweens::delayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    ValueTween* t = acquireTween();
    t->bindCall(std::move(action), seconds);
    // Chooses which of the two frame deltas update passes to advance.
    t->ignoreTimeScale_ = ignoreTimeScale;
    return TweenRef(t);
}

SequenceRef Tweens::sequence() {
    Tweens::Store& s = store();
    makeRoom(s.liveSequences, s.sequenceCapacity, "sequences");
    // Same steps as for tweens, with separate nodes, count and capacity; both kinds then share the
    // one active list, so they update in creation order together.
    if (s.freeSequences.empty())
        provide(s.sequenceNodes, s.freeSequences, std::max(1, s.sequenceCapacity - s.liveSequences));
    Sequence* q = s.freeSequences.back();
    s.freeSequences.pop_back();
    ++s.liveSequences;
    q->alive_ = true;
    q->ref_ = tweenSlots().add(q);
    q->bornFrame_ = Time::frameCount();
    s.active.push_back(q);
    return SequenceRef(q);
}

// The live count drops immediately, so the capacity check no longer counts this node although it
// cannot be reused before compaction. A nested node does not mark the list dirty, as its death
// leaves no top-level entry to remove.
void Tweens::noteDeath(const Tween* t) {
    Tweens::Store& s = store();
    if (t->isSequence()) --s.liveSequences;
    else --s.liveTweens;
    if (!t->parent_) s.dirty = true;
}

void Tweens::adopt(Sequence* s, Tween* t) {
    t->parent_ = s;
    // The tween still has its entry in the active list; the dirty mark makes the next compaction
    // drop it. Until then the loops skip it by its parent.
    store().dirty = true;
}

void Tweens::release(Tween* t) {
    // Recycling comes before the push: a capture's destructor may create a tween, and it must not
    // be handed the node that is still being emptied.
    t->recycle();
    Tweens::Store& s = store();
    if (t->isSequence()) s.freeSequences.push_back(static_cast<Sequence*>(t));
    else s.freeTweens.push_back(static_cast<ValueTween*>(t));
}

void Tweens::compact() {
    Tweens::Store& s = store();
    // Returning early keeps the dirty mark, so the work is done by a later call made at depth
    // zero.
    if (!s.dirty || s.depth > 0) return;
    // Cleared before the loop, so that a mark set during the loop or by a destructor during
    // release survives for the next compaction.
    s.dirty = false;
    ++s.depth;
    // Survivors slide down in place, in order; w never passes the read position. With A alive, B
    // dead, C nested and D alive, the list becomes A, D and only B goes to the ended list.
    std::size_t w = 0;
    for (Tween* t : s.active) {
        // Tested before the alive flag: a nested node leaves this list either way and is not
        // released here, even when dead.
        if (t->parent_) continue;
        if (!t->alive_ && t->busy_ == 0) {
            s.ended.push_back(t);
            continue;
        }
        if (!t->alive_) s.dirty = true;  // its callbacks are still on the stack: next time
        s.active[w++] = t;
    }
    s.active.resize(w);
    // Released after the list is whole again: recycling drops captures, whose destructors may
    // call back into this class.
    for (Tween* t : s.ended) release(t);
    s.ended.clear();
    --s.depth;
}

void Tweens::update() {
    Tweens::Store& s = store();
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    // Blocks compaction during the pass, so positions stay valid while callbacks end tweens.
    ++s.depth;
    // Tweens made during this pass are born this frame and wait for the next.
    for (std::size_t i = 0, n = s.active.size(); i < n; ++i) {
        Tween* t = s.active[i];
        if (!t->alive_ || t->parent_ || t->paused_ || t->bornFrame_ >= frame) continue;
        // The flag tells a tween that never had a link from one whose object is gone, since the
        // handle alone would read none in both cases.
        if (t->linked_) {
            const SceneObject* o = t->link_.get();
            if (!o) {
                t->die();
                continue;
            }
            // Skipping advance altogether is what makes time stand still; no delta is saved up for
            // later.
            if (!o->activeInHierarchy()) continue;
        }
        t->advance(t->ignoreTimeScale_ ? real : scaled);
    }
    --s.depth;
    compact();
}

int Tweens::kill(TweenTarget target, bool complete) {
    if (target.none()) return 0;
    Tweens::Store& s = store();
    int count = 0;
    // Only the nodes there now: a callback run by completing may make new tweens for the same target.
    for (std::size_t i = 0, n = s.active.size(); i < n; ++i) {
        Tween* t = s.active[i];
        // Dead entries awaiting compaction and nested tweens are passed over, so the result counts
        // each top-level match once.
        if (!t->alive_ || t->parent_ || !t->matches(target.key())) continue;
        ++count;
        if (complete) t->completeNow();
        else t->die();
    }
    return count;
}

// Unlike kill by target it needs no match, but tweens created by completion callbacks are likewise
// left running.
int Tweens::killAll(bool complete) {
    Tweens::Store& s = store();
    int count = 0;
    for (std::size_t i = 0, n = s.active.size(); i < n; ++i) {
        Tween* t = s.active[i];
        if (!t->alive_ || t->parent_) continue;
        ++count;
        if (complete) t->completeNow();
        else t->die();
    }
    return count;
}

int Tweens::pause(TweenTarget target) {
    if (target.none()) return 0;
    int count = 0;
    for (Tween* t : store().active) {
        if (!t->alive_ || t->parent_ || !t->matches(target.key())) continue;
        t->paused_ = true;
        ++count;
    }
    return count;
}

int Tweens::play(TweenTarget target) {
    if (target.none()) return 0;
    int count = 0;
    for (Tween* t : store().active) {
        if (!t->alive_ || t->parent_ || !t->matches(target.key())) continue;
        t->paused_ = false;
        ++count;
    }
    return count;
}

// Lowering the capacity frees no nodes and ends no tweens; it moves the point at which the next
// growth warning comes. Negative values count as 0.
void Tweens::setCapacity(int tweens, int sequences) {
    Tweens::Store& s = store();
    s.tweenCapacity = std::max(0, tweens);
    s.sequenceCapacity = std::max(0, sequences);
    // Live nodes are subtracted so that live plus free reaches the capacity: with 200 wanted and
    // 50 live, the free list is filled up to 150.
    provide(s.tweenNodes, s.freeTweens, s.tweenCapacity - s.liveTweens);
    provide(s.sequenceNodes, s.freeSequences, s.sequenceCapacity - s.liveSequences);
    s.active.reserve(static_cast<std::size_t>(s.tweenCapacity + s.sequenceCapacity));
    s.ended.reserve(s.active.capacity());
    tweenSlots().reserve(static_cast<std::size_t>(s.tweenCapacity + s.sequenceCapacity));
}

int Tweens::tweenCapacity() { return store().tweenCapacity; }
int Tweens::sequenceCapacity() { return store().sequenceCapacity; }

std::size_t Tweens::activeCount() {
    std::size_t n = 0;
    // The list's size would be too high, as it can still hold dead and adopted nodes.
    for (const Tween* t : store().active)
        if (t->alive_ && !t->parent_) ++n;
    return n;
}

void Tweens::clear() {
    Tweens::Store& s = store();
    // The size is read again on each step, so a tween added while others are dying is ended too.
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        Tween* t = s.active[i];
        if (t->alive_ && !t->parent_) t->die(false);
    }
    // Forces a compaction even if nothing died just now. When called from inside update the
    // compaction returns at once, and the one at the end of update does the work.
    s.dirty = true;
    compact();
    // Only the limits go back to their defaults; nodes already allocated stay in the pool.
    s.tweenCapacity = kDefaultTweens;
    s.sequenceCapacity = kDefaultSequences;
}

}  // namespace engine

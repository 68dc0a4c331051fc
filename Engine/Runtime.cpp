/*
 * Advances the engine frame by frame and takes objects and components through creation, enabling,
 * disabling and destruction. step() fixes the order of phases: input, first-frame handlers,
 * physics, frame handlers, routines, tweens, late handlers, end-of-frame routines, then destroys
 * and scene loads. Enabling, starting and disabling change flags on a component, refresh() turns
 * them into ready bits, and framePass() calls the components whose bit is set. Entries dropped
 * from the frame lists leave gaps that are closed at the end of the frame, so indices hold during
 * a pass.
 */
#include "Engine/Runtime.h"

#include <bit>
#include <exception>

#include "Engine/AudioListener.h"
#include "Engine/AudioLog.h"
#include "Engine/Component.h"
#include "Engine/EngineContext.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Physics2D.h"
#include "Engine/Renderer.h"
#include "Engine/Routine.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"

namespace engine {

namespace {
// Lies beyond any list size, so the index tests before drop() and setReady() fail for a component
// that is off a list.
constexpr std::uint32_t kNoIndex = static_cast<std::uint32_t>(-1);
}  // namespace

SiblingList& World::roots(int realm) { return EngineContext::current().world.roots[realm]; }
std::string& World::activeScene() { return EngineContext::current().world.activeScene; }

Runtime::State& Runtime::state() { return EngineContext::current().runtime; }
bool Runtime::inFrame() { return state().inFrame; }
std::size_t Runtime::handlerErrors() { return state().handlerErrors; }
std::size_t Runtime::pendingDestroyCount() { return state().destroyQueue.size(); }

std::unique_ptr<SceneObject> World::take(SceneObject* o) {
    auto& list = o->parent_ ? o->parent_->children_ : World::roots(static_cast<int>(o->rootRealm_));
    std::unique_ptr<SceneObject> owned = list.take(o);
    if (owned) owned->parent_ = nullptr;
    return owned;
}

void World::put(std::unique_ptr<SceneObject> o, SceneObject* parent, int realm) {
    o->parent_ = parent;
    // Has to come before the move into a list, which leaves o empty.
    o->markWorldDirty();
    if (parent) {
        parent->children_.push_back(std::move(o));
    } else {
        o->rootRealm_ = static_cast<ObjectRealm>(realm);
        World::roots(realm).push_back(std::move(o));
    }
}

// At time scale 0.5 a frame of 0.02 s adds 0.01 s of game time and 0.02 s of real time. The frame
// count rises even at scale 0, so waits for the next frame go on.
void Time::advance(double frameTime) {
    TimeState& t = s();
    ++t.frameCount;
    t.unscaledDelta = frameTime;
    t.delta = frameTime * t.timeScale;
    t.time += t.delta;
    t.realtime += frameTime;
}

void Time::reset() { s() = TimeState{}; }

void Runtime::handlerFailed(const char* what) {
    ++state().handlerErrors;
    Log::error("handler", what);
}

void Runtime::invoke(Component* c, void (Component::*handler)()) {
    try {
        (c->*handler)();
    } catch (const std::exception& e) {
        handlerFailed(e.what());
    } catch (...) {
        handlerFailed("unknown exception");
    }
}

// Each phase has one hook: a new one replaces the old, an empty one switches it off.
void Runtime::setPhaseHook(FramePhase phase, std::function<void()> hook) { state().hooks[static_cast<int>(phase)] = std::move(hook); }

void Runtime::step(double frameTime) {
    state().inFrame = true;
    Time::advance(frameTime);

    auto runHook = [](FramePhase p) {
        if (auto& h = state().hooks[static_cast<int>(p)]) {
            try {
                h();
            } catch (const std::exception& e) {
                handlerFailed(e.what());
            }
        }
    };

    // The hook first, so a host feeding device events through it has them delivered this frame.
    runHook(FramePhase::Input);
    Input::beginInputPhase();
    for (;;) {
        try {
            // The try sits inside the loop, so a throwing handler does not end the delivery of
            // input for this frame.
            if (!Input::deliverNext()) break;
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        } catch (...) {
            handlerFailed("unknown exception");
        }
    }

    // The queue and a spare list trade places, so neither is reallocated in a steady frame.
    std::vector<Handle<Component>> starts = std::move(state().spareStarts);
    starts.clear();
    // Components enabled by the handlers below go to the queue just emptied and start next frame.
    starts.swap(state().pendingStarts);
    for (auto& h : starts) {
        Component* c = h.get();
        if (!c) continue;
        // Cleared even when the component is then skipped for being disabled, so a later enable()
        // can queue it again.
        c->startQueued_ = false;
        if (c->enableDelivered_ && !c->started_) {
            c->started_ = true;
            // The ready bit is set before the handler runs, so the component can get its frame
            // handler in this same frame, even if onFirstFrame throws.
            refresh(c);
            invoke(c, &Component::onFirstFrame);
        }
    }
    starts.clear();
    state().spareStarts = std::move(starts);

    Physics2D::step();
    runHook(FramePhase::Triggers);

    framePass<false>(state().frameList);

    RoutineScheduler::resumeFramePhase();
    Tweens::update();
    runHook(FramePhase::Tweens);

    framePass<true>(state().lateList);

    RoutineScheduler::resumeEndOfFramePhase();
    runDestroyQueue();
    SceneManager::applyPendingLoads();
    // A copy that a freshly loaded scene's creation handler rejects goes in this frame, before it
    // sees a frame of its own.
    runDestroyQueue();
    // The lists close up here, after both passes, since the passes rely on indices that hold.
    compactFrameLists();
    SiblingList::compactAll();
    state().inFrame = false;
    // Runs after inFrame is cleared, so the drained work finds inFrame() false.
    MainThreadQueue::drain();
}

// One pass of per-frame or late handlers. The try block wraps the whole pass rather than each
// call (a throw resumes the pass after the thrower), which keeps the common path a plain loop.
template <bool Late>
void Runtime::framePass(FrameList& list) {
    // Handlers may add components: the list may move, so it is indexed afresh each time.
    const std::size_t n = list.size();
    // Declared outside the try block, so a catch can step past the thrower and carry on.
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                // The flags are read afresh at each entry: a handler may change those after it.
                if (const std::uint64_t rest = list.ready[i / 64] >> (i % 64); rest == 0) {
                    // From i = 70 with nothing ready in the rest of word 1, this gives 127, and
                    // the loop's increment moves on to 128, the start of word 2.
                    i = (i / 64) * 64 + 63;  // nothing ready in this word: on to the next one
                    continue;
                } else {
                    i += static_cast<std::size_t>(std::countr_zero(rest));
                    if (i >= n) break;
                }
                Component* c = list.components[i];
                if constexpr (Late) c->onLateFrame();
                else c->onFrame();
                // Read after the call, so the component has had the handler at least once before
                // it leaves the list for good.
                if (Late ? c->noLateFrame_ : c->noFrame_) {
                    list.drop(i);
                    // Off the list for good: compaction hands its old slot to another component,
                    // which a later disable or destroy of this one must not clear.
                    (Late ? c->lateIndex_ : c->frameIndex_) = kNoIndex;
                    state().frameListDirty = true;
                }
            }
        } catch (const std::exception& ex) {
            handlerFailed(ex.what());
            ++i;
        } catch (...) {
            handlerFailed("unknown exception");
            ++i;
        }
    }
}

void Runtime::stepFrames(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) step(frameTime);
}

// Runs at least one frame. Ten steps of 0.1 s add up to slightly less than 1.0, so without the
// slack a request for 1 s from time 0 would take an eleventh. frameTime must be above 0 when
// seconds is, or the end is never reached.
void Runtime::stepSeconds(double seconds, double frameTime) {
    const double end = Time::realtimeAsDouble() + seconds - 1e-9;
    do step(frameTime);
    while (Time::realtimeAsDouble() < end);
}

void Runtime::create(Component* c) {
    c->created_ = true;
    c->frameIndex_ = static_cast<std::uint32_t>(state().frameList.size());
    state().frameList.push_back(c);
    c->lateIndex_ = static_cast<std::uint32_t>(state().lateList.size());
    state().lateList.push_back(c);
    invoke(c, &Component::onCreate);
}

// Copies the two flags into the bits that framePass() reads; needed after each change of either
// flag.
void Runtime::refresh(Component* c) {
    const bool ready = c->started_ && c->enableDelivered_;
    if (c->frameIndex_ < state().frameList.size()) state().frameList.setReady(c->frameIndex_, ready);
    if (c->lateIndex_ < state().lateList.size()) state().lateList.setReady(c->lateIndex_, ready);
}

void Runtime::enable(Component* c) {
    c->enableDelivered_ = true;
    refresh(c);
    if (c->renderer_) RenderList::add(static_cast<Renderer*>(c));
    // Disabling and enabling again before the first frame must not queue the component twice.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        state().pendingStarts.emplace_back(c);
    }
    invoke(c, &Component::onEnable);
}

void Runtime::disable(Component* c) {
    // Pairs onDisable with an earlier enable: a component that is not enabled gets none.
    if (!c->enableDelivered_) return;
    c->enableDelivered_ = false;
    refresh(c);
    if (c->renderer_) RenderList::remove(static_cast<Renderer*>(c));
    invoke(c, &Component::onDisable);
}

// Any handler may destroy or deactivate the object or add components, so each round checks the
// handle before touching it and indexes afresh.
void Runtime::activate(SceneObject* o) {
    Handle<SceneObject> self(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        if (!self || !o->activeInHierarchy()) return;
        Component* c = o->components_[i].get();
        if (!c->created_) create(c);
        // Checked again because onCreate may have changed all of this, or enabled the component
        // already through a nested call.
        if (self && o->activeInHierarchy() && c->enabled_ && !c->enableDelivered_) enable(c);
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) {
        if (!self || !o->activeInHierarchy()) return;
        SceneObject* child = o->children_[i].get();
        if (child->activeSelf_) activate(child);
    }
}

void Runtime::deactivate(SceneObject* o) {
    Handle<SceneObject> self(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        disable(c);
        // Comes after onDisable, so routines that handler starts are stopped too.
        RoutineScheduler::stopAll(c);
        if (!self) return;
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) {
        SceneObject* child = o->children_[i].get();
        if (child->activeSelf_) deactivate(child);
        if (!self) return;
    }
}

// Marks and queues; the object lives on until runDestroyQueue(). The mark turns a second request
// into a no-op.
void Runtime::queueDestroy(Object* target) {
    if (!target || target->destroyPending_) return;
    target->destroyPending_ = true;
    state().destroyQueue.emplace_back(target);
}

void Runtime::runDestroyQueue() {
    // Destroy handlers may ask for more destroys; those are done in this same phase.
    for (std::size_t i = 0; i < state().destroyQueue.size(); ++i) {
        // Reads none when an earlier entry already freed the object, as with a child queued after
        // its parent.
        Object* o = state().destroyQueue[i].object();
        if (!o) continue;
        if (auto* so = dynamic_cast<SceneObject*>(o)) destroyNow(so);
        else if (auto* c = dynamic_cast<Component*>(o)) destroyNow(c);
    }
    state().destroyQueue.clear();
}

// Parents go before children. Routines are stopped again after onDestroy because it may start new
// ones.
void Runtime::destroyHandlers(SceneObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        RoutineScheduler::stopAll(c);
        if (c->created_) invoke(c, &Component::onDestroy);
        RoutineScheduler::stopAll(c);
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) destroyHandlers(o->children_[i].get());
}

// The frame lists hold plain pointers, so the whole subtree must leave them before it is freed.
void Runtime::forget(SceneObject* o) {
    for (auto& c : o->components_) {
        if (c->frameIndex_ < state().frameList.size()) state().frameList.drop(c->frameIndex_);
        if (c->lateIndex_ < state().lateList.size()) state().lateList.drop(c->lateIndex_);
        c->frameIndex_ = c->lateIndex_ = kNoIndex;
        state().frameListDirty = true;
    }
    for (auto& ch : o->children_) forget(ch.get());
}

void Runtime::destroyNow(SceneObject* o) {
    Handle<SceneObject> self(o);
    o->destroyPending_ = true;
    if (o->activeInHierarchy()) deactivate(o);
    // Handlers may already have freed the object, after which nothing of it may be read.
    if (!self) return;
    destroyHandlers(o);
    if (!self) return;
    forget(o);
    // Out of its sibling list before it is freed, so destructors do not find it there.
    std::unique_ptr<SceneObject> owned = World::take(o);
    owned.reset();
}

void Runtime::destroyNow(Component* c) {
    SceneObject* owner = c->owner_;
    Handle<Component> self(c);
    c->destroyPending_ = true;
    disable(c);
    RoutineScheduler::stopAll(c);
    if (self && c->created_) invoke(c, &Component::onDestroy);
    if (!self) return;
    RoutineScheduler::stopAll(c);
    if (c->frameIndex_ < state().frameList.size()) state().frameList.drop(c->frameIndex_);
    if (c->lateIndex_ < state().lateList.size()) state().lateList.drop(c->lateIndex_);
    c->frameIndex_ = c->lateIndex_ = kNoIndex;
    state().frameListDirty = true;
    if (!owner) return;
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            const auto at = static_cast<std::size_t>(it - list.begin());
            list.erase(it);
            owner->noteRemoved(at);
            break;
        }
    }
}

// Closes the gaps left by drop() and rewrites each component's index: A, none, C becomes A at 0
// and C at 1. The index argument selects which of the two index fields belongs to the list.
void Runtime::compact(FrameList& list, std::uint32_t Component::*index) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        if (Component* c = list.components[r]) {
            c->*index = static_cast<std::uint32_t>(w);
            const bool ready = list.isReady(r);
            list.components[w] = c;
            list.setReady(w++, ready);
        }
    }
    list.components.resize(w);
    list.ready.resize((w + 63) / 64);
    // Clears bits left behind past the new end: for w = 2 the mask is 3. When w is a multiple of
    // 64 the last word is full, or for 0 there is no word at all.
    if (w % 64 != 0) list.ready.back() &= (std::uint64_t{1} << (w % 64)) - 1;
}

void Runtime::compactFrameLists() {
    if (!state().frameListDirty) return;
    compact(state().frameList, &Component::frameIndex_);
    compact(state().lateList, &Component::lateIndex_);
    state().frameListDirty = false;
}

// Notices walk the scene graph (they are rare), persistent objects first, then the scene's.
void Runtime::forEachEnabled(const std::function<void(Component*)>& f) {
    // Collected first and called afterwards, so handlers may change the scene graph; each handle
    // is checked again just before its call.
    std::vector<Handle<Component>> targets;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components_)
            if (c->enableDelivered_) targets.emplace_back(c.get());
        for (auto& ch : o->children_) collect(ch.get());
    };
    for (int realm : {static_cast<int>(ObjectRealm::Persistent), static_cast<int>(ObjectRealm::Scene)})
        for (auto& r : World::roots(realm)) collect(r.get());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->enableDelivered_) f(c);
}

void Runtime::broadcastFocus(bool hasFocus) {
    forEachEnabled([&](Component* c) {
        try {
            c->onApplicationFocus(hasFocus);
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        }
    });
}

void Runtime::broadcastPause(bool paused) {
    forEachEnabled([&](Component* c) {
        try {
            c->onApplicationPause(paused);
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        }
    });
}

void Runtime::broadcastQuit() {
    forEachEnabled([](Component* c) { invoke(c, &Component::onApplicationQuit); });
}

// Counts inactive objects as well, roots and descendants in all three realms.
std::size_t Runtime::objectCount() {
    std::size_t n = 0;
    std::function<void(const SceneObject&)> count = [&](const SceneObject& o) {
        ++n;
        for (std::size_t i = 0; i < o.childCount(); ++i) count(*o.child(i));
    };
    for (int r = 0; r < 3; ++r)
        for (auto& o : World::roots(r)) count(*o);
    return n;
}

void Runtime::reset() {
    // Disable handlers run first, so whatever enabling registered (event listeners, back-key
    // listeners) is unregistered before the objects are freed.
    for (int realm : {static_cast<int>(ObjectRealm::Scene), static_cast<int>(ObjectRealm::Persistent)}) {
        // Handles rather than the list itself, as disable handlers may destroy or move roots.
        std::vector<Handle<SceneObject>> roots;
        for (auto& r : World::roots(realm)) roots.emplace_back(r.get());
        for (auto& h : roots)
            if (SceneObject* o = h.get(); o && o->activeInHierarchy()) deactivate(o);
    }
    Tweens::clear();
    // Recycling unlinks a routine from its host's list, so this comes while the components still
    // exist.
    RoutineScheduler::clear();
    Physics2D::reset();
    RenderList::clear();
    state().destroyQueue.clear();
    state().pendingStarts.clear();
    state().frameList.clear();
    state().lateList.clear();
    state().frameListDirty = false;
    for (int r = 0; r < 3; ++r) {
        // Moved out first, so destructors that look at the roots find an empty list.
        auto roots = std::move(World::roots(r));
        World::roots(r).clear();
        roots.clear();
    }
    // Picks up routines started by destructors while the objects were freed.
    RoutineScheduler::clear();
    SceneManager::resetState();
    MainThreadQueue::clear();
    Input::reset();
    AudioLog::clear();
    AudioListener::reset();
    Time::reset();
    state().handlerErrors = 0;
    state().inFrame = false;
}

}  // namespace engine

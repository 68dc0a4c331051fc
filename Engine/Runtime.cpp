#include "Engine/Runtime.h"

#include <exception>

#include "Engine/Component.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Routine.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<SceneObject>> gRoots[3];
std::string gActiveScene;
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
}  // namespace

std::vector<std::unique_ptr<SceneObject>>& World::roots(int realm) { return gRoots[realm]; }
std::string& World::activeScene() { return gActiveScene; }

std::unique_ptr<SceneObject> World::take(SceneObject* o) {
    auto& list = o->parent_ ? o->parent_->children_ : gRoots[static_cast<int>(o->rootRealm_)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == o) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void World::put(std::unique_ptr<SceneObject> o, SceneObject* parent, int realm) {
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(o));
    } else {
        o->rootRealm_ = static_cast<ObjectRealm>(realm);
        gRoots[realm].push_back(std::move(o));
    }
}

void Time::advance(double frameTime) {
    ++frameCount_;
    unscaledDelta_ = frameTime;
    delta_ = frameTime * timeScale_;
    time_ += delta_;
    realtime_ += frameTime;
}

void Time::reset() {
    delta_ = unscaledDelta_ = time_ = realtime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

void Runtime::handlerFailed(const char* what) {
    ++handlerErrors_;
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

void Runtime::setPhaseHook(FramePhase phase, std::function<void()> hook) { hooks_[static_cast<int>(phase)] = std::move(hook); }

void Runtime::step(double frameTime) {
    inFrame_ = true;
    Time::advance(frameTime);

    auto runHook = [](FramePhase p) {
        if (auto& h = hooks_[static_cast<int>(p)]) {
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
            if (!Input::deliverNext()) break;
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        } catch (...) {
            handlerFailed("unknown exception");
        }
    }

    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& h : starts) {
        Component* c = h.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->enableDelivered_ && !c->started_) {
            c->started_ = true;
            invoke(c, &Component::onFirstFrame);
        }
    }

    runHook(FramePhase::Triggers);

    for (std::size_t i = 0, n = frameList_.size(); i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->started_ && c->enableDelivered_) invoke(c, &Component::onFrame);
    }

    RoutineScheduler::resumeFramePhase();
    runHook(FramePhase::Tweens);

    for (std::size_t i = 0, n = frameList_.size(); i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->started_ && c->enableDelivered_) invoke(c, &Component::onLateFrame);
    }

    RoutineScheduler::resumeEndOfFramePhase();
    runDestroyQueue();
    SceneManager::applyPendingLoads();
    compactFrameList();
    inFrame_ = false;
    MainThreadQueue::drain();
}

void Runtime::stepFrames(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i) step(frameTime);
}

void Runtime::stepSeconds(double seconds, double frameTime) {
    const double end = Time::realtimeAsDouble() + seconds - 1e-9;
    do step(frameTime);
    while (Time::realtimeAsDouble() < end);
}

void Runtime::create(Component* c) {
    c->created_ = true;
    c->frameIndex_ = frameList_.size();
    frameList_.push_back(c);
    invoke(c, &Component::onCreate);
}

void Runtime::enable(Component* c) {
    c->enableDelivered_ = true;
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
    invoke(c, &Component::onEnable);
}

void Runtime::disable(Component* c) {
    if (!c->enableDelivered_) return;
    c->enableDelivered_ = false;
    invoke(c, &Component::onDisable);
}

void Runtime::activate(SceneObject* o) {
    Handle<SceneObject> self(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        if (!self || !o->activeInHierarchy()) return;
        Component* c = o->components_[i].get();
        if (!c->created_) create(c);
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
        RoutineScheduler::stopAll(c);
        if (!self) return;
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) {
        SceneObject* child = o->children_[i].get();
        if (child->activeSelf_) deactivate(child);
        if (!self) return;
    }
}

void Runtime::queueDestroy(Object* target) {
    if (!target || target->destroyPending_) return;
    target->destroyPending_ = true;
    destroyQueue_.emplace_back(target);
}

void Runtime::runDestroyQueue() {
    // Destroy handlers may ask for more destroys; those are done in this same phase.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].object();
        if (!o) continue;
        if (auto* so = dynamic_cast<SceneObject*>(o)) destroyNow(so);
        else if (auto* c = dynamic_cast<Component*>(o)) destroyNow(c);
    }
    destroyQueue_.clear();
}

void Runtime::destroyHandlers(SceneObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        RoutineScheduler::stopAll(c);
        if (c->created_) invoke(c, &Component::onDestroy);
        RoutineScheduler::stopAll(c);
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) destroyHandlers(o->children_[i].get());
}

void Runtime::forget(SceneObject* o) {
    for (auto& c : o->components_) {
        if (c->frameIndex_ != kNoIndex && c->frameIndex_ < frameList_.size()) frameList_[c->frameIndex_] = nullptr;
        c->frameIndex_ = kNoIndex;
        frameListDirty_ = true;
    }
    for (auto& ch : o->children_) forget(ch.get());
}

void Runtime::destroyNow(SceneObject* o) {
    Handle<SceneObject> self(o);
    o->destroyPending_ = true;
    if (o->activeInHierarchy()) deactivate(o);
    if (!self) return;
    destroyHandlers(o);
    if (!self) return;
    forget(o);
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
    if (c->frameIndex_ != kNoIndex && c->frameIndex_ < frameList_.size()) frameList_[c->frameIndex_] = nullptr;
    frameListDirty_ = true;
    if (!owner) return;
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    }
}

void Runtime::compactFrameList() {
    if (!frameListDirty_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < frameList_.size(); ++r) {
        if (Component* c = frameList_[r]) {
            c->frameIndex_ = w;
            frameList_[w++] = c;
        }
    }
    frameList_.resize(w);
    frameListDirty_ = false;
}

void Runtime::broadcastFocus(bool hasFocus) {
    for (std::size_t i = 0, n = frameList_.size(); i < n; ++i) {
        Component* c = frameList_[i];
        if (!c || !c->enableDelivered_) continue;
        try {
            c->onApplicationFocus(hasFocus);
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        }
    }
}

void Runtime::broadcastPause(bool paused) {
    for (std::size_t i = 0, n = frameList_.size(); i < n; ++i) {
        Component* c = frameList_[i];
        if (!c || !c->enableDelivered_) continue;
        try {
            c->onApplicationPause(paused);
        } catch (const std::exception& e) {
            handlerFailed(e.what());
        }
    }
}

void Runtime::broadcastQuit() {
    for (std::size_t i = 0, n = frameList_.size(); i < n; ++i) {
        Component* c = frameList_[i];
        if (c && c->enableDelivered_) invoke(c, &Component::onApplicationQuit);
    }
}

std::size_t Runtime::objectCount() {
    std::size_t n = 0;
    std::function<void(const SceneObject&)> count = [&](const SceneObject& o) {
        ++n;
        for (std::size_t i = 0; i < o.childCount(); ++i) count(*o.child(i));
    };
    for (int r = 0; r < 3; ++r)
        for (auto& o : gRoots[r]) count(*o);
    return n;
}

void Runtime::reset() {
    RoutineScheduler::clear();
    destroyQueue_.clear();
    pendingStarts_.clear();
    frameList_.clear();
    frameListDirty_ = false;
    for (int r = 0; r < 3; ++r) {
        auto roots = std::move(gRoots[r]);
        gRoots[r].clear();
        roots.clear();
    }
    RoutineScheduler::clear();
    SceneManager::resetState();
    MainThreadQueue::clear();
    Input::reset();
    Time::reset();
    handlerErrors_ = 0;
    inFrame_ = false;
}

}  // namespace engine

/*
 * Swaps the active scene by destroying the current scene's roots and running the builder
 * registered under the new name. Requests made with load during a frame, or with loadAsync, wait
 * in pending_ until applyPendingLoads finds the frame count past their stamp. All routes end in
 * apply.
 */
#include "Engine/SceneManager.h"

#include "Engine/EngineContext.h"
#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

SceneManager::Registry& SceneManager::registry() { return EngineContext::current().scenes; }

void SceneManager::registerScene(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }

bool SceneManager::hasScene(const std::string& name) { return registry().count(name) != 0; }

bool SceneManager::load(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("scene", "no scene named '" + name + "'");
        return false;
    }
    if (!Runtime::inFrame()) {
        apply(name);
        return true;
    }
    auto op = std::make_shared<SceneLoad>();
    op->scene = name;
    // With a frame count of 10 this stores 9, so 10 > 9 already holds in this frame; loadAsync
    // stores 10 and waits for 11.
    op->requestedFrame = Time::frameCount() - 1;  // due at this frame's end
    pending_.push_back(op);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->scene = name;
    op->requestedFrame = Time::frameCount();
    if (!hasScene(name)) {
        Log::error("scene", "no scene named '" + name + "'");
        return op;  // never done
    }
    pending_.push_back(op);
    return op;
}

const std::string& SceneManager::activeSceneName() { return World::activeScene(); }

void SceneManager::applyPendingLoads() {
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < pending_.size();) {
        // This shared pointer keeps the request alive after the erase, as apply reads its name by
        // reference.
        auto op = pending_[i];
        if (frame > op->requestedFrame) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            apply(op->scene);
            op->isDone = true;
        } else {
            ++i;
        }
    }
}

void SceneManager::apply(const std::string& name) {
    Trace::line("scene load: " + name);
    auto& roots = World::roots(static_cast<int>(ObjectRealm::Scene));
    // Destroy handlers may create objects; loop until the old scene is empty of what existed.
    std::vector<Handle<SceneObject>> old;
    // Handles are gathered first because destroying roots changes the list, and one root's
    // handlers may end another.
    for (auto& r : roots) old.emplace_back(r.get());
    for (auto& h : old)
        if (SceneObject* o = h.get()) Runtime::destroyNow(o);
    // Set between teardown and build, so destroy handlers still read the old name and the builder
    // reads the new one.
    World::activeScene() = name;
    ++loadsDone_;
    auto it = registry().find(name);
    if (it != registry().end() && it->second) it->second();
}

// Registered builders stay; a dropped request's isDone remains false for whoever holds it.
void SceneManager::resetState() {
    pending_.clear();
    loadsDone_ = 0;
    World::activeScene().clear();
}

}  // namespace engine

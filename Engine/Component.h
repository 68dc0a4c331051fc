#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace engine {

class SceneObject;
class Collider2D;

// A behaviour attached to a scene object. Its handlers are the life-cycle contract; the frame
// order in which they run is written once, in Runtime.h.
class Component : public Object {
public:
    Component() = default;
    // A copy (made when a template is instantiated) takes the authored data only: it belongs to no
    // object yet and has run no handler.
    Component(const Component& o)
        : Object(o), cloner_(o.cloner_), enabled_(o.enabled_), renderer_(o.renderer_), sortingGroup_(o.sortingGroup_),
          noTrigger_(o.noTrigger_) {}
    ~Component() override {
        if (routines_) RoutineScheduler::detachHost(this);
    }

    SceneObject* owner() const { return owner_; }
    // The owning object's name (components have none of their own).
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    // Runs onEnable/onDisable at once when the object is active in the hierarchy. Disabling a
    // component does not stop its routines; deactivating its object does.
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable handler has run.
    bool isActiveAndEnabled() const { return enableDelivered_; }
    bool hasStarted() const { return started_; }
    // A Renderer: enabling and disabling it keeps the draw list (RenderList).
    bool isRenderer() const { return renderer_; }
    // A SortingGroup: a renderer's key looks for one on every object above it, at each enable.
    bool isSortingGroup() const { return sortingGroup_; }

    // Starts a routine hosted by this component; its body runs at once up to its first wait.
    // Refused (logged, returns an empty ref) when the object is not active in the hierarchy.
    RoutineRef startRoutine(Routine routine);
    void stopRoutine(const RoutineRef& ref);
    void stopAllRoutines();

    template <typename T>
    T* getComponent() const;

protected:
    friend class Runtime;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class Physics2D;

    // Once, the first time the object is active in the hierarchy: inside instantiate or addComponent
    // when it already is, else at its first activation. Followed at once by onEnable.
    virtual void onCreate() {}
    // Each time the component becomes enabled on an object active in the hierarchy.
    virtual void onEnable() {}
    // Once, at the start of the first frame step after the component was first enabled.
    virtual void onFirstFrame() {}
    // Once a frame while enabled and active, after its first frame, in creation order.
    // (The base versions do nothing and take the component off that pass for good: an override
    // must not call them.)
    virtual void onFrame() { noFrame_ = true; }
    // Once a frame after routines and tweens, same conditions as onFrame.
    virtual void onLateFrame() { noLateFrame_ = true; }
    // When the component stops being enabled and active: at once on deactivation or disable, and
    // at the end of the frame before onDestroy when destroyed.
    virtual void onDisable() {}
    // At the end of the frame in which destroy was asked, if onCreate ever ran.
    virtual void onDestroy() {}
    // Application notices, delivered to every enabled component on an active object.
    // In the frame's trigger phase, when a collider reporting to this object starts overlapping
    // `other` (order and rules in Physics2D.h); only while enabled and active. (The base version
    // does nothing and takes the component off the trigger step's hearers for good: an override
    // must not call it.)
    virtual void onTriggerEnter2D(Collider2D& other);
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    void markRenderer() { renderer_ = true; }
    void markSortingGroup() { sortingGroup_ = true; }

private:
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    // Packed so that a component's own fields begin on its first cache line.
    SceneObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    RoutineState* routines_ = nullptr;  // the first of its routines
    std::uint32_t frameIndex_ = static_cast<std::uint32_t>(-1);
    std::uint32_t lateIndex_ = static_cast<std::uint32_t>(-1);
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool noFrame_ = false;
    bool noLateFrame_ = false;
    bool renderer_ = false;
    bool sortingGroup_ = false;
    bool noTrigger_ = false;  // its trigger handler is the base's
};

}  // namespace engine


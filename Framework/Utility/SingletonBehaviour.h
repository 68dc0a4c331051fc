#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// Base of scene components that publish themselves as the one instance of their class.
//
// - Not persistent (default): each copy publishes itself when created; the last one wins.
// - Persistent: the first copy publishes itself and its object survives scene loads; a later copy
//   destroys its own object at creation, for example when its scene is loaded again.
// The published instance is held by a handle: once its object is removed, instance() is none
// (never a dangling object), and the next copy created takes its place.
//
// isPersistence is authored data: set it through the constructor, or on a template or an inactive
// object before the creation handler runs. A derived class that overrides onCreate must call this
// one first.
template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    explicit SingletonBehaviour(bool isPersistence = false) : isPersistence(isPersistence) {}

    // The published instance, or none. Reading it never creates anything.
    static T* instance() { return instance_.get(); }

    bool isPersistence = false;

protected:
    void onCreate() override {
        T* self = static_cast<T*>(this);
        if (isPersistence) {
            if (T* published = instance_.get()) {
                if (published != self) engine::SceneObject::destroy(owner());
                return;
            }
            instance_ = self;
            owner()->markPersistent();
        } else {
            instance_ = self;
        }
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace Quorin

#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Engine/SlotTable.h"

namespace engine {

class Object;

// The slots of every live object and component. Process-wide and never freed, so a handle kept
// anywhere (even past the engine context its object lived in) reads none instead of dangling.
// Never destroyed: objects may still end during static destruction.
inline SlotTable<Object>& objectSlots() {
    static auto* table = new SlotTable<Object>();
    return *table;
}

// Base of everything the engine owns and destroys: scene objects and components.
// Identity is a slot in objectSlots(); handles keep the slot and its generation. A destroyed
// object stays readable until the end of the frame in which destroy was asked, then it dies and
// every handle reads none.
class Object {
public:
    Object() : slot_(objectSlots().add(this).index) {}
    // A copy is a new identity with the same authored data.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { objectSlots().remove(slot_); }

    // True from the destroy request until the object is removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }
    SlotRef ref() const { return objectSlots().refOf(slot_); }

protected:
    friend class SceneObject;
    friend class Runtime;
    friend class CloneContext;
    std::uint32_t slot_;
    bool destroyPending_ = false;
};

class HandleBase;

// While a tree is being copied, handles copied into the new tree are collected here and then
// pointed at the copies of their targets, so a copy refers to its own parts, not the original's.
// Its lists are kept from one copy to the next, so a copy allocates nothing for them once warm.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* current() { return current_; }
    void remember(HandleBase* h) { handles_.push_back(h); }
    void forget(HandleBase* h);
    void map(const Object* from, Object* to);
    Object* find(SlotRef from) const;
    void begin() { previous_ = current_; current_ = this; }
    void end();  // retargets the remembered handles and deactivates the context

    struct Lists;

private:
    static thread_local CloneContext* current_;
    CloneContext* previous_ = nullptr;
    Lists* lists_;
    std::vector<HandleBase*>& handles_;
};

// A reference that outlives frames: reads as none once its object is removed.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* o) : ref_(o ? o->ref() : SlotRef{}) {}
    HandleBase(const HandleBase& o) : ref_(o.ref_) { track(); }
    HandleBase& operator=(const HandleBase& o) {
        ref_ = o.ref_;
        track();
        return *this;
    }
    ~HandleBase() {
        if (auto* c = CloneContext::current()) c->forget(this);
    }

    Object* object() const { return objectSlots().get(ref_); }
    bool alive() const { return object() != nullptr; }
    void reset() { ref_ = {}; }
    SlotRef ref() const { return ref_; }

protected:
    friend class CloneContext;
    void track() {
        if (auto* c = CloneContext::current()) c->remember(this);
    }
    SlotRef ref_;
};

template <typename T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : HandleBase(upcast(p)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const {
        T* p = get();
        assert(p && "handle to a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(std::nullptr_t) const { return object() == nullptr; }
    template <typename U>
    bool operator==(const Handle<U>& o) const { return object() == o.object(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    static const Object* upcast(const T* p) { return p ? static_cast<const Object*>(p) : nullptr; }
};

}  // namespace engine

#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// The liveness record that handles share with their object: freed when the object is gone and
// no handle refers to it any more.
struct LifeBlock {
    std::uint32_t handles = 0;
    bool alive = true;
};

// Base of everything the engine owns and destroys: scene objects and components.
// Identity lives in a life block; handles watch it. A destroyed object stays readable until the
// end of the frame in which destroy was asked, then it dies and every handle reads none.
class Object {
public:
    Object() : life_(new LifeBlock) {}
    // A copy is a new identity with the same authored data.
    Object(const Object&) : life_(new LifeBlock) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        life_->alive = false;
        if (life_->handles == 0) delete life_;
    }

    // True from the destroy request until the object is removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

protected:
    friend class HandleBase;
    friend class SceneObject;
    friend class Runtime;
    LifeBlock* life_;
    bool destroyPending_ = false;
};

class HandleBase;

// While a tree is being copied, handles copied into the new tree are collected here and then
// pointed at the copies of their targets, so a copy refers to its own parts, not the original's.
class CloneContext {
public:
    static CloneContext* current() { return current_; }
    void remember(HandleBase* h) { handles_.insert(h); }
    void forget(HandleBase* h) { handles_.erase(h); }
    void map(const Object* from, Object* to) { map_[from] = to; }
    Object* find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    void begin() { previous_ = current_; current_ = this; }
    void end();  // retargets the remembered handles and deactivates the context

private:
    static thread_local CloneContext* current_;
    CloneContext* previous_ = nullptr;
    std::unordered_set<HandleBase*> handles_;
    std::unordered_map<const Object*, Object*> map_;
};

// A reference that outlives frames: reads as none once its object is removed.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(Object* o) : obj_(o), life_(o ? o->life_ : nullptr) { acquire(); }
    HandleBase(const HandleBase& o) : obj_(o.obj_), life_(o.life_) {
        acquire();
        track();
    }
    HandleBase& operator=(const HandleBase& o) {
        if (this != &o) {
            LifeBlock* old = life_;
            obj_ = o.obj_;
            life_ = o.life_;
            acquire();
            release(old);
        }
        track();
        return *this;
    }
    ~HandleBase() {
        release(life_);
        if (auto* c = CloneContext::current()) c->forget(this);
    }

    Object* object() const { return life_ && life_->alive ? obj_ : nullptr; }
    bool alive() const { return life_ && life_->alive; }
    void reset() {
        release(life_);
        obj_ = nullptr;
        life_ = nullptr;
    }

protected:
    friend class CloneContext;
    void retarget(Object* o) {
        LifeBlock* old = life_;
        obj_ = o;
        life_ = o ? o->life_ : nullptr;
        acquire();
        release(old);
    }
    void track() {
        if (auto* c = CloneContext::current()) c->remember(this);
    }
    void acquire() {
        if (life_) ++life_->handles;
    }
    static void release(LifeBlock* b) {
        if (b && --b->handles == 0 && !b->alive) delete b;
    }
    Object* obj_ = nullptr;
    LifeBlock* life_ = nullptr;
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
    static Object* upcast(T* p) { return p ? static_cast<Object*>(p) : nullptr; }
};

}  // namespace engine

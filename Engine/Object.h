#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

// Base of everything the engine owns and destroys: scene objects and components.
// Identity lives in a life token; handles watch it. A destroyed object stays readable until the
// end of the frame in which destroy was asked, then its token dies and every handle reads none.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    explicit Object(std::string name) : name_(std::move(name)), life_(std::make_shared<char>(0)) {}
    // A copy is a new identity with the same authored data.
    Object(const Object& other) : name_(other.name_), life_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // True from the destroy request until the object is removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

protected:
    friend class HandleBase;
    friend class SceneObject;
    friend class Runtime;
    std::string name_;
    std::shared_ptr<char> life_;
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
    explicit HandleBase(Object* o) : obj_(o), life_(o ? std::weak_ptr<char>(o->life_) : std::weak_ptr<char>()) {}
    HandleBase(const HandleBase& o) : obj_(o.obj_), life_(o.life_) { track(); }
    HandleBase& operator=(const HandleBase& o) {
        obj_ = o.obj_;
        life_ = o.life_;
        track();
        return *this;
    }
    ~HandleBase() {
        if (auto* c = CloneContext::current()) c->forget(this);
    }

    Object* object() const { return life_.expired() ? nullptr : obj_; }
    bool alive() const { return !life_.expired(); }
    void reset() { obj_ = nullptr; life_.reset(); }

protected:
    friend class CloneContext;
    void retarget(Object* o) {
        obj_ = o;
        life_ = o ? std::weak_ptr<char>(o->life_) : std::weak_ptr<char>();
    }
    void track() {
        if (auto* c = CloneContext::current()) c->remember(this);
    }
    Object* obj_ = nullptr;
    std::weak_ptr<char> life_;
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

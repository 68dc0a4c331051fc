#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Quaternion.h"
#include "Engine/SiblingList.h"
#include "Engine/Vector.h"

namespace engine {

// The UI rectangle of an object. Anchors sit at the parent's centre, so the anchored position is
// the local position's x and y; a stretched rectangle takes its parent's size.
struct RectData {
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    bool stretch = false;
};

enum class ObjectRealm { Scene, Persistent, Template };

// A node of the scene graph: name, active flag, parent and ordered children, a transform, a UI
// rectangle and an ordered list of components. Objects are owned by the engine: create them with
// create/instantiate, end them with destroy, and keep Handle<SceneObject> across frames.
class SceneObject : public Object {
public:
    // A new active object, a child of `parent` or a root of the active scene.
    static Handle<SceneObject> create(std::string name, SceneObject* parent = nullptr);
    // A template root: lives outside every scene and never runs a handler.
    static Handle<SceneObject> createTemplate(std::string name);
    // An independent copy of `original`'s tree (authored fields included), a child of `parent` or
    // a root of the active scene. Handles inside the tree that point into the tree point into the
    // copy. Handlers run inside this call when the copy is active in the hierarchy.
    static Handle<SceneObject> instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    template <typename T>
    static T* instantiate(const T& originalComponent, SceneObject* parent = nullptr);
    // Marks the object (with its tree) or component; it is removed at the end of the frame.
    static void destroy(Object* target);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Active flags.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const { return children_.at(index).get(); }
    std::vector<SceneObject*> children() const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();
    SceneObject* root();
    // A descendant by name ("a" for a child, "a/b" for a grandchild); none when missing.
    SceneObject* findChild(const std::string& path) const;
    bool isChildOf(const SceneObject* ancestor) const;

    ObjectRealm realm() const;
    bool isTemplate() const { return realm() == ObjectRealm::Template; }
    bool isPersistent() const { return realm() == ObjectRealm::Persistent; }
    // Moves the object's root to the persistent realm: it survives scene loads.
    void markPersistent();
    const std::string& sceneName() const;

    // Transform: local values relative to the parent; world values through the parents, cached
    // per object and computed again on the first read after a change here or above.
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        markWorldDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        markWorldDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        markWorldDirty();
    }
    // Rotation about z in degrees (2D objects).
    float localAngle() const { return localRotation_.zAngle(); }
    void setLocalAngle(float degrees) { setLocalRotation(Quaternion::angleAxis(degrees, {0, 0, 1})); }
    Vector3 position() const { return world().position; }
    void setPosition(Vector3 world);
    Quaternion rotation() const { return world().rotation; }
    void setRotation(Quaternion world);
    Vector3 lossyScale() const { return world().scale; }
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    // UI rectangle.
    RectData& rect() { return rect_; }
    const RectData& rect() const { return rect_; }
    Vector2 anchoredPosition() const { return {localPosition_.x, localPosition_.y}; }
    void setAnchoredPosition(Vector2 p) { setLocalPosition({p.x, p.y, localPosition_.z}); }
    Vector2 rectSize() const;  // resolves stretch

    // Components, in the order they were added.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args);
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component* componentAt(std::size_t i) const { return components_.at(i).get(); }

    // The active scene's root objects with this name; none when missing.
    static SceneObject* findRoot(const std::string& name);

private:
    friend class Runtime;
    friend class Component;
    friend class Physics2D;
    friend class World;
    friend class SiblingList;
    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    Component* attach(std::unique_ptr<Component> c);
    // Keep hearerMask_ right: a component about to be put last, one taken from position `at`, one
    // that learned it hears nothing.
    void noteAdded(const Component& c);
    void noteRemoved(std::size_t at);
    void noteDeaf(const Component& c);
    // The first position from `i` whose component may hear; componentCount() or more when none.
    std::size_t nextHearer(std::size_t i) const {
        if (i >= kMaskedHearers) return i;
        const std::uint64_t rest = hearerMask_ & (~std::uint64_t{0} << i);
        return rest ? static_cast<std::size_t>(std::countr_zero(rest)) : kMaskedHearers;
    }
    static constexpr std::size_t kMaskedHearers = 64;
    struct WorldTransform {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1, 1, 1};
    };
    // Asks for the transform's memory ahead of a pass that reads many objects' transforms.
    void prefetchTransform() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(&worldDirty_);
    }
    const WorldTransform& world() const {
        if (worldDirty_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    // A dirty object's descendants are all dirty, so marking stops at the first dirty one.
    void markWorldDirty() {
        if (!worldDirty_) markTreeDirty();
    }
    void markTreeDirty();
    std::unique_ptr<SceneObject> cloneTree(CloneContext& ctx) const;
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    SceneObject* parent_ = nullptr;
    ObjectRealm rootRealm_ = ObjectRealm::Scene;  // for roots only
    std::uint32_t siblingSlot_ = 0;               // its place in its parent's or realm's list
    SiblingList children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Bit i set iff the trigger handler of components_[i] may be more than the base's, for the
    // first 64: the trigger step reads only those components (and all past them). Next to the
    // list, as the step reads both.
    std::uint64_t hearerMask_ = 0;
    bool activeSelf_ = true;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable WorldTransform world_;
    mutable bool worldDirty_ = true;
    RectData rect_{};
};

template <typename T, typename... Args>
T* SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    }
    return static_cast<T*>(attach(std::move(c)));
}

template <typename T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* SceneObject::getComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> all;
    collectInChildren(all, includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* SceneObject::instantiate(const T& originalComponent, SceneObject* parent) {
    const SceneObject* src = originalComponent.owner();
    if (!src) return nullptr;
    std::size_t index = 0;
    for (; index < src->components_.size(); ++index)
        if (src->components_[index].get() == &originalComponent) break;
    Handle<SceneObject> copy = instantiate(*src, parent);
    if (!copy || index >= copy->components_.size()) return nullptr;
    return dynamic_cast<T*>(copy->components_[index].get());
}

template <typename T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine

/*
 * Implements the scene graph's nodes: creation, copying, reparenting, cached world transforms and
 * component bookkeeping. World owns the roots and parents own their children, so a move takes the
 * owning pointer out of one list and puts it in another. Changes that can alter activeInHierarchy
 * compare it before and after, and call Runtime only when it flips. World transforms are computed
 * lazily from the parent's, and local changes mark the subtree dirty.
 */
#include "Engine/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "Engine/CanvasGroup.h"
#include "Engine/Log.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"

namespace engine {

namespace {
const std::string kPersistentSceneName = "persistent";
const std::string kTemplateSceneName = "";
}  // namespace

SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> o(new SceneObject(std::move(name)));
    SceneObject* raw = o.get();
    World::put(std::move(o), parent, static_cast<int>(ObjectRealm::Scene));
    return Handle<SceneObject>(raw);
}

Handle<SceneObject> SceneObject::createTemplate(std::string name) {
    std::unique_ptr<SceneObject> o(new SceneObject(std::move(name)));
    SceneObject* raw = o.get();
    World::put(std::move(o), nullptr, static_cast<int>(ObjectRealm::Template));
    return Handle<SceneObject>(raw);
}

// Builds a detached copy, recording each original and its copy in ctx. No activation happens here,
// and the copied root has no parent until instantiate hands it to World.
std::unique_ptr<SceneObject> SceneObject::cloneTree(CloneContext& ctx) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name_));
    ctx.map(this, copy.get());
    copy->activeSelf_ = activeSelf_;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    copy->rect_ = rect_;
    for (const auto& c : components_) {
        // addComponent sets a cloner only for copy-constructible types.
        if (!c->cloner_) {
            Log::error("instantiate", "a component of '" + name_ + "' cannot be copied; it is left out");
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        ctx.map(c.get(), cc.get());
        cc->owner_ = copy.get();
        // Must come before the push_back: noteAdded uses the current size as the new component's
        // bit, so a third component gets bit 2.
        copy->noteAdded(*cc);
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& ch : children_) {
        std::unique_ptr<SceneObject> cc = ch->cloneTree(ctx);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

Handle<SceneObject> SceneObject::instantiate(const SceneObject& original, SceneObject* parent) {
    CloneContext ctx;
    ctx.begin();
    std::unique_ptr<SceneObject> copy = original.cloneTree(ctx);
    ctx.end();
    SceneObject* raw = copy.get();
    World::put(std::move(copy), parent, static_cast<int>(ObjectRealm::Scene));
    // Activation waits until the whole tree is built and placed, since the answer depends on the
    // new ancestors and handlers may look at any part of the tree.
    if (raw->activeInHierarchy()) Runtime::activate(raw);
    return Handle<SceneObject>(raw);
}

void SceneObject::destroy(Object* target) { Runtime::queueDestroy(target); }

// One inactive ancestor is enough to make this false, and so is a template root, whatever its
// flags say.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
        if (!o->parent_ && o->rootRealm_ == ObjectRealm::Template) return false;
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both readings are false, so only the flag changes and no handler is
    // triggered.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (!was && now) Runtime::activate(this);
    else if (was && !now) Runtime::deactivate(this);
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert(parent != this && !(parent && parent->isChildOf(this)) && "an object cannot become its own descendant");
    if (parent == this || (parent && parent->isChildOf(this))) return;
    // No parent counts as a non-template destination, so a template's child cannot be detached
    // into a root.
    const bool toTemplate = parent ? parent->isTemplate() : false;
    assert(toTemplate == isTemplate() && "objects do not move between templates and scenes");
    if (toTemplate != isTemplate()) return;

    // World values, active state and realm are read before the move, because afterwards they would
    // come from the new parent. A persistent child that is detached thus becomes a persistent
    // root.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool was = activeInHierarchy();
    const ObjectRealm realm = this->realm();

    std::unique_ptr<SceneObject> owned = World::take(this);
    if (!owned) return;
    World::put(std::move(owned), parent, static_cast<int>(realm));
    CanvasGroup::changed();  // the groups above it differ
    Renderer::refreshKeys(*this);  // a sorting group above may have changed

    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->inverseTransformPoint(worldPos);
            localRotation_ = parent->rotation().inverse() * worldRot;
            // Divides out the new parent's scale: world scale 6 under a parent of scale 2 gives
            // local scale 3. An axis the parent scales to zero gets 0 instead of a division by
            // zero.
            Vector3 ps = parent->lossyScale();
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values are kept, as the cached world values were computed under
    // the old parent.
    markWorldDirty();
    const bool now = activeInHierarchy();
    if (!was && now) Runtime::activate(this);
    else if (was && !now) Runtime::deactivate(this);
}

// Returns a snapshot, so a caller can reorder or reparent children while looping over it; the
// pointers do not own.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

std::size_t SceneObject::siblingIndex() const {
    return (parent_ ? parent_->children_ : World::roots(static_cast<int>(rootRealm_))).indexOf(this);
}

void SceneObject::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : World::roots(static_cast<int>(rootRealm_));
    std::size_t from = list.indexOf(this);
    // An index past the end means the last place: 9 in a list of four becomes 3. setAsLastSibling
    // relies on this by passing the largest size_t.
    if (index >= list.size()) index = list.size() - 1;
    if (from == index) return;
    list.move(from, index);
}

void SceneObject::setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }
void SceneObject::setAsFirstSibling() { setSiblingIndex(0); }

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Follows the path one name at a time: "a/b" looks up "a", then restarts at index 2 for "b". The
// first sibling with a matching name is taken without backtracking, so a second "a" that holds the
// "b" is not tried.
SceneObject* SceneObject::findChild(const std::string& path) const {
    const SceneObject* o = this;
    std::size_t start = 0;
    while (o && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (const auto& c : o->children_)
            if (c->name() == part) {
                next = c.get();
                break;
            }
        o = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(o == this ? nullptr : o);
}

// Strict: an object is not its own child, which is why setParent tests for itself separately.
bool SceneObject::isChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

ObjectRealm SceneObject::realm() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->rootRealm_;
}

// Moves the whole tree the object belongs to, not just the object. Roots that are already
// persistent or are templates are left alone.
void SceneObject::markPersistent() {
    SceneObject* r = root();
    if (r->rootRealm_ != ObjectRealm::Scene) return;
    std::unique_ptr<SceneObject> owned = World::take(r);
    World::put(std::move(owned), nullptr, static_cast<int>(ObjectRealm::Persistent));
}

const std::string& SceneObject::sceneName() const {
    switch (realm()) {
        case ObjectRealm::Persistent: return kPersistentSceneName;
        case ObjectRealm::Template: return kTemplateSceneName;
        default: return World::activeScene();
    }
}

void SceneObject::refreshWorld() const {
    if (parent_) {
        // Reading the parent refreshes any dirty ancestors first, so a clean object never sits
        // below a dirty one. Unrotated, a parent at x 10 with scale 2 puts local x 3 at 10 + 2 * 3
        // = 16.
        const WorldTransform& p = parent_->world();
        world_.position = p.position + p.rotation * Vector3::scale(p.scale, localPosition_);
        world_.rotation = p.rotation * localRotation_;
        world_.scale = Vector3::scale(p.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldDirty_ = false;
}

void SceneObject::markTreeDirty() {
    worldDirty_ = true;
    for (auto& c : children_) c->markWorldDirty();
}

void SceneObject::setPosition(Vector3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

void SceneObject::setRotation(Quaternion world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

Vector3 SceneObject::transformPoint(Vector3 local) const {
    const WorldTransform& w = world();
    return w.position + w.rotation * Vector3::scale(w.scale, local);
}

// Undoes transformPoint in reverse order: offset, rotation, then scale. In the unrotated example
// of x 16 under a parent at 10 with scale 2, (16 - 10) / 2 gives 3. A zero scale has no inverse,
// so that axis returns 0.
Vector3 SceneObject::inverseTransformPoint(Vector3 world) const {
    const WorldTransform& w = this->world();
    Vector3 d = w.rotation.inverse() * (world - w.position);
    const Vector3 s = w.scale;
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

// Stretched rectangles pass the question up to the first one that is not stretched; a root uses
// its own size even when marked stretched.
Vector2 SceneObject::rectSize() const {
    if (rect_.stretch && parent_) return parent_->rectSize();
    return rect_.size;
}

Component* SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    noteAdded(*raw);
    components_.push_back(std::move(c));
    if (activeInHierarchy()) {
        // The creation handler may destroy the component, disable it, deactivate the object or
        // already have caused the enable, so all four are checked again before enabling.
        Handle<Component> self(raw);
        Runtime::create(raw);
        if (self && raw->enabled_ && !raw->enableDelivered_ && activeInHierarchy()) Runtime::enable(raw);
    }
    return raw;
}

void SceneObject::noteAdded(const Component& c) {
    if (!c.noTrigger_ && components_.size() < kMaskedHearers) hearerMask_ |= std::uint64_t{1} << components_.size();
}

// Call after the component has left the list: the size and the entry at the last masked position
// are read as they stand then. Removing position 1 from mask 1011 keeps bit 0 and shifts the rest,
// giving 101.
void SceneObject::noteRemoved(std::size_t at) {
    if (at >= kMaskedHearers) return;
    // Those above move down one; the one now last in the mask comes from past it.
    const std::uint64_t below = (std::uint64_t{1} << at) - 1;
    hearerMask_ = (hearerMask_ & below) | ((hearerMask_ >> 1) & ~below);
    constexpr std::size_t last = kMaskedHearers - 1;
    if (components_.size() > last && !components_[last]->noTrigger_) hearerMask_ |= std::uint64_t{1} << last;
}

// Components past the masked range have no bit to clear.
void SceneObject::noteDeaf(const Component& c) {
    const std::size_t n = std::min(components_.size(), kMaskedHearers);
    for (std::size_t i = 0; i < n; ++i)
        if (components_[i].get() == &c) hearerMask_ &= ~(std::uint64_t{1} << i);
}

// Scene roots win over persistent ones of the same name; templates are not searched.
SceneObject* SceneObject::findRoot(const std::string& name) {
    for (auto& r : World::roots(static_cast<int>(ObjectRealm::Scene)))
        if (r->name() == name) return r.get();
    for (auto& r : World::roots(static_cast<int>(ObjectRealm::Persistent)))
        if (r->name() == name) return r.get();
    return nullptr;
}

}  // namespace engine

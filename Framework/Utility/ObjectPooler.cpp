#include "Framework/Utility/ObjectPooler.h"

#include <algorithm>

#include "Engine/Log.h"

namespace Quorin {

using engine::Handle;
using engine::SceneObject;

namespace {

bool isGoing(const SceneObject* o) {
    for (; o; o = o->parent())
        if (o->isDestroyPending()) return true;
    return false;
}

}  // namespace

bool ObjectPooler::isDying() const { return isDestroyPending() || isGoing(owner()); }

SceneObject* ObjectPooler::makeCopy() {
    const SceneObject* original = templateObject.get();
    if (!original) {
        engine::Log::error(kLogTopic, "'" + (owner() ? owner()->name() : std::string()) +
                                          "' has no template to copy; nothing is handed out");
        return nullptr;
    }
    return SceneObject::instantiate(*original, owner()).get();
}

void ObjectPooler::prewarm() {
    if (!templateObject) return;
    for (int i = 0; i < initSize; ++i) {
        SceneObject* copy = makeCopy();
        if (!copy) return;
        copy->setActive(false);
        pool.emplace_back(copy);
    }
}

SceneObject* ObjectPooler::pullObject(bool alsoSetActive) {
    SceneObject* copy = nullptr;
    // Entries whose copy someone destroyed are dropped on the way.
    while (!copy && !pool.empty()) {
        Handle<SceneObject> last = pool.back();
        pool.pop_back();
        if (last && !last->isDestroyPending()) copy = last.get();
    }
    if (!copy) copy = makeCopy();
    if (!copy) return nullptr;
    copy->setActive(alsoSetActive);
    return copy;
}

SceneObject* ObjectPooler::pullObject() { return pullObject(false); }

void ObjectPooler::pushObject(SceneObject* obj) {
    if (!obj || obj->isDestroyPending()) return;
    obj->setActive(false);
    if (isDying() || !owner()) {
        // Parked under a dying pooler it would go down with it anyway; kept elsewhere it would be lost.
        SceneObject::destroy(obj);
        return;
    }
    const bool alreadyIdle = std::any_of(pool.begin(), pool.end(), [obj](const auto& h) { return h == obj; });
    if (!alreadyIdle) pool.emplace_back(obj);
    obj->setParent(owner(), true);
}

SceneObject* ObjectPooler::pullObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive) {
    SceneObject* copy = pullObject(false);
    if (!copy) return nullptr;
    copy->setPosition(pos);
    copy->setActive(alsoSetActive);
    return copy;
}

void ObjectPooler::setTemplate(const Handle<SceneObject>& newTemplate) {
    templateObject = newTemplate;
    for (auto& h : pool)
        if (h) SceneObject::destroy(h.get());
    pool.clear();
    prewarm();
}

void ObjectPooler::returnToPool(const Handle<ObjectPooler>& pooler, SceneObject* obj) {
    if (!obj || obj->isDestroyPending()) return;
    if (ObjectPooler* p = pooler.get(); p && !p->isDying()) {
        p->pushObject(obj);
        return;
    }
    obj->setActive(false);
    SceneObject::destroy(obj);
}

void ObjectPooler::onDestroy() {
    for (auto& h : pool)
        if (h) SceneObject::destroy(h.get());
    pool.clear();
}

SceneObject* ObjectPoolerInactive::pullObject(bool alsoSetActive) {
    // One walk to the first free copy (a spell's pool holds hundreds and pulls every shot); the
    // entries of destroyed copies are dropped only when the walk met one.
    SceneObject* found = nullptr;
    bool gone = false;
    for (auto& h : pool) {
        SceneObject* o = h.get();
        if (!o || o->isDestroyPending()) {
            gone = true;
        } else if (!o->activeSelf()) {
            found = o;
            break;
        }
    }
    if (gone) std::erase_if(pool, [](const Handle<SceneObject>& h) { return !h || h->isDestroyPending(); });
    if (found) {
        found->setActive(alsoSetActive);
        return found;
    }
    SceneObject* copy = makeCopy();
    if (!copy) return nullptr;
    copy->setActive(alsoSetActive);
    pool.emplace_back(copy);
    return copy;
}

SceneObject* ObjectPoolerInactive::pullObject() { return pullObject(true); }

void ObjectPoolerInactive::pushObject(SceneObject* obj) {
    if (!obj || obj->isDestroyPending()) return;
    obj->setActive(false);
    // A copy outside a dying pooler would stay in the scene, hidden, with nobody to hand it out.
    if (isDying() && !obj->isChildOf(owner())) SceneObject::destroy(obj);
}

void ObjectPoolerInactive::resetInactiveAll() {
    for (auto& h : pool)
        if (h) h->setActive(false);
}

void ObjectPoolerInactive::onEnable() {
    if (resetOnEnabled) resetInactiveAll();
}

}  // namespace Quorin

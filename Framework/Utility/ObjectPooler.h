#pragma once

#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Vector.h"

namespace Quorin {

// Copies of one template kept for reuse; the copies it makes are children of its object.
// The idle copies wait in `pool`, and the most recently returned one is handed out first. A copy
// made on demand (pool empty) is not remembered until it is returned.
//
// Safety: pool entries are handles, so an idle copy that someone destroyed is skipped; a copy
// returned twice is kept once; a copy returned while the pooler is being destroyed is destroyed
// with it instead of being kept. A pooler without a template logs and hands out none. When the
// pooler component alone is destroyed, its idle copies go with it.
class ObjectPooler : public engine::Component {
public:
    static constexpr std::string_view kLogTopic = "ObjectPooler";

    // The object the pool copies (a stored template or any object); may be none until setTemplate.
    engine::Handle<engine::SceneObject> templateObject;
    int initSize = 5;
    // ObjectPooler: the idle copies. ObjectPoolerInactive: every copy it made.
    std::vector<engine::Handle<engine::SceneObject>> pool;

    // A copy, active or inactive as asked; none without a template.
    virtual engine::SceneObject* pullObject(bool alsoSetActive);
    // Makes `initSize` inactive copies; nothing without a template. Runs when the pooler is created.
    virtual void prewarm();
    // pullObject(false).
    virtual engine::SceneObject* pullObject();
    // Takes a copy back: deactivated, and (for this class) idle again under the pooler.
    virtual void pushObject(engine::SceneObject* obj);

    // Placed at world position `pos` while still inactive, then shown when asked.
    engine::SceneObject* pullObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive);
    template <typename T>
    T* pullCastedObject(bool alsoSetActive) {
        engine::SceneObject* o = pullObject(alsoSetActive);
        return o ? o->getComponent<T>() : nullptr;
    }
    template <typename T>
    T* pullCastedObjectNSetPosition(engine::Vector3 pos, bool alsoSetActive) {
        engine::SceneObject* o = pullObjectNSetPosition(pos, alsoSetActive);
        return o ? o->getComponent<T>() : nullptr;
    }

    // Destroys the idle copies and prewarms with the new template. Copies handed out before are
    // left alone; returned later, they join this pool.
    void setTemplate(const engine::Handle<engine::SceneObject>& newTemplate);

    // For holders of a copy whose pool may be gone: returns it to `pooler` when that pooler is
    // still there and not being destroyed, else destroys the copy.
    static void returnToPool(const engine::Handle<ObjectPooler>& pooler, engine::SceneObject* obj);

    // True while this pooler, its object or an object above it waits for removal.
    bool isDying() const;

protected:
    void onCreate() override { prewarm(); }
    void onDestroy() override;

    // A new copy under the pooler, in the template's own active state; none without a template.
    engine::SceneObject* makeCopy();
};

// A pool that keeps every copy it made and hands out the first one that is inactive: copies that
// switch themselves off are free again without being returned.
class ObjectPoolerInactive : public ObjectPooler {
public:
    // Enabling the pooler hides every copy, so all count as free again.
    bool resetOnEnabled = true;

    engine::SceneObject* pullObject(bool alsoSetActive) override;
    // pullObject(true): unlike the base, the copy comes out active.
    engine::SceneObject* pullObject() override;
    // Deactivates `obj`; it stays in the pool and in its place in the scene.
    void pushObject(engine::SceneObject* obj) override;
    void resetInactiveAll();

protected:
    void onEnable() override;
    void onDestroy() override {}  // every copy may be in use; they stay where they are
};

}  // namespace Quorin

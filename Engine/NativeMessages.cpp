/*
 * Carries messages from native code to components of a named scene object. send moves its three
 * strings into a queued task, and the target is looked up when that task runs deliver, so the
 * object's state at that moment decides, not its state when the message was sent. The task ignores
 * deliver's result, which leaves the error log as the trace of a dropped message.
 */
#include "Engine/NativeMessages.h"

#include "Engine/Log.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace engine {

namespace {

SceneObject* findActive(SceneObject* o, const std::string& name) {
    // An inactive or dying object also hides its whole subtree: the children are not searched,
    // even when one bears the name.
    if (!o || !o->activeInHierarchy() || o->isDestroyPending()) return nullptr;
    if (o->name() == name) return o;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (SceneObject* found = findActive(o->child(i), name)) return found;
    return nullptr;
}

SceneObject* findObject(const std::string& name) {
    for (ObjectRealm realm : {ObjectRealm::Scene, ObjectRealm::Persistent})
        for (auto& root : World::roots(static_cast<int>(realm)))
            if (SceneObject* found = findActive(root.get(), name)) return found;
    return nullptr;
}

}  // namespace

void NativeMessages::send(std::string objectName, std::string operation, std::string text) {
    MainThreadQueue::post([objectName = std::move(objectName), operation = std::move(operation),
                           text = std::move(text)] { deliver(objectName, operation, text); });
}

bool NativeMessages::deliver(const std::string& objectName, const std::string& operation, const std::string& text) {
    SceneObject* target = findObject(objectName);
    if (!target) {
        Log::report(Log::Level::Error, "NativeMessages",
                    "no active object '" + objectName + "' for message '" + operation + "'; dropped");
        return false;
    }
    bool taken = false;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->componentAt(i);
        auto* receiver = dynamic_cast<MessageReceiver*>(c);
        // The cast gives null for a component that is no receiver, so this test must precede the
        // enabled check.
        if (!receiver || !c->enabled()) continue;
        if (receiver->receiveMessage(operation, text)) taken = true;
    }
    if (!taken)
        Log::report(Log::Level::Error, "NativeMessages",
                    "object '" + objectName + "' has no operation '" + operation + "'; message dropped");
    return taken;
}

}  // namespace engine

/*
 * Forwards consent requests to static methods of a native wrapper class and brings its callbacks
 * back to actions stored on the component. A request that expects callbacks stores its actions
 * first, then passes a listener proxy down through callWrapperStatic. When the native side calls
 * that proxy, the method name picks an action and a task is posted to the main-thread queue. The
 * proxy functions are static and hold no component, so a callback goes to whatever instance()
 * returns when its task runs.
 */
#include "KelvraSDK/bridge/KelvraSDKGoogleUMP.h"

#include <memory>
#include <type_traits>

#include "Engine/Log.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/base/KelvraSDKAndroid.h"

namespace KelvraSDKNS {

using engine::NativeValue;

namespace {

constexpr const char* kTopic = "KelvraSDKGoogleUMP";

// Searches one object and its children depth first. An object waiting to be destroyed is skipped
// with its whole subtree, while a live object whose component is waiting to be destroyed still has
// its children searched.
KelvraSDKGoogleUMP* findLoaded(engine::SceneObject* o) {
    if (!o || o->isDestroyPending()) return nullptr;
    if (auto* c = o->getComponent<KelvraSDKGoogleUMP>(); c && !c->isDestroyPending()) return c;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (auto* c = findLoaded(o->child(i))) return c;
    return nullptr;
}

// The failure callbacks' two arguments; anything else reads as 0 and an empty text.
std::int32_t codeArg(const std::vector<NativeValue>& args) {
    const auto* code = args.size() > 0 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
    return code ? *code : 0;
}

std::string messageArg(const std::vector<NativeValue>& args) {
    const auto* msg = args.size() > 1 ? std::get_if<std::string>(&args[1]) : nullptr;
    return msg ? *msg : std::string();
}

// Takes a pointer to the member, not the action itself, so the action is looked up when the task
// runs. If it was replaced after the callback came, the new one is called; an empty one is
// skipped.
template <class Member>
void runOnMain(Member member) {
    engine::MainThreadQueue::post([member] {
        if (const auto& action = KelvraSDKGoogleUMP::instance()->*member) action();
    });
}

template <class Member>
void runFailedOnMain(Member member, const std::vector<NativeValue>& args) {
    // The code and text are copied out before posting, because args is a reference that may be
    // gone when the task runs.
    engine::MainThreadQueue::post([member, code = codeArg(args), msg = messageArg(args)] {
        if (const auto& action = KelvraSDKGoogleUMP::instance()->*member) action(code, msg);
    });
}

}  // namespace

KelvraSDKGoogleUMP* KelvraSDKGoogleUMP::instance() {
    if (!instance_ || instance_->isDestroyPending()) {
        KelvraSDKGoogleUMP* found = nullptr;
        for (engine::ObjectRealm realm : {engine::ObjectRealm::Scene, engine::ObjectRealm::Persistent}) {
            for (auto& root : engine::World::roots(static_cast<int>(realm)))
                if ((found = findLoaded(root.get()))) break;
            if (found) break;
        }
        if (found) {
            instance_ = engine::Handle<KelvraSDKGoogleUMP>(found);
        } else {
            engine::SceneObject* o = engine::SceneObject::create(kFallbackObjectName).get();
            o->markPersistent();
            instance_ = engine::Handle<KelvraSDKGoogleUMP>(o->addComponent<KelvraSDKGoogleUMP>());
        }
    }
    return instance_.get();
}

void KelvraSDKGoogleUMP::onCreate() {
    // The first live instance keeps its place. A later one must return before the assignment
    // below, or the handle would point to an object about to be destroyed. Its whole owner goes,
    // with any other components on it.
    if (instance_ && instance_.get() != this && !instance_->isDestroyPending()) {
        engine::SceneObject::destroy(owner());
        return;
    }
    instance_ = engine::Handle<KelvraSDKGoogleUMP>(this);
}

template <class T>
T KelvraSDKGoogleUMP::callWrapperStatic(const std::string& className, const std::string& methodName,
                                        std::vector<NativeValue> args, bool withActivity) {
    engine::Log::info(kTopic, "calling " + methodName);
    try {
        if (withActivity) {
            std::optional<engine::NativeObject> activity =
                engine::NativeBridge::findClass(KelvraSDKAndroid::kPlayerClassName)
                    .getStaticObject(KelvraSDKAndroid::kActivityField);
            // The activity goes before the caller's arguments, so {listener} becomes {activity,
            // listener}. Without an activity an empty value takes its place, which keeps the later
            // arguments in position.
            args.insert(args.begin(), activity ? NativeValue(*activity) : NativeValue());
        }
        engine::NativeClassHandle wrapper = engine::NativeBridge::findClass(className);
        // The branches not taken are dropped at compile time; with a plain if, their return values
        // would have to convert to T as well.
        if constexpr (std::is_same_v<T, Void>) {
            wrapper.callStatic(methodName, args);
            return T{};
        } else if constexpr (std::is_same_v<T, bool>) {
            return wrapper.callStaticBool(methodName, args);
        } else {
            return wrapper.callStaticString(methodName, args);
        }
    } catch (const std::exception& e) {
        engine::Log::error(kTopic, methodName + " failed: " + e.what());
        return T{};
    }
}

// Each proxy answers only its own interface's methods: the native side must not reach the other
// listener's actions through it.
void KelvraSDKGoogleUMP::onInitProxyCall(const std::string& method, const std::vector<NativeValue>& args) {
    if (method == "onInitSDK") runOnMain(&KelvraSDKGoogleUMP::initSDKAction);
    else if (method == "onUMPGatherSuccess") runOnMain(&KelvraSDKGoogleUMP::gatherSuccessAction);
    else if (method == "onUMPGatherFailed") runFailedOnMain(&KelvraSDKGoogleUMP::gatherFailedAction, args);
    else engine::Log::report(engine::Log::Level::Warning, kTopic, "init listener has no method '" + method + "'; ignored");
}

void KelvraSDKGoogleUMP::onPrivacyProxyCall(const std::string& method, const std::vector<NativeValue>& args) {
    if (method == "onSuccess") runOnMain(&KelvraSDKGoogleUMP::privacySuccessAction);
    else if (method == "onFailed") runFailedOnMain(&KelvraSDKGoogleUMP::privacyFailedAction, args);
    else engine::Log::report(engine::Log::Level::Warning, kTopic, "privacy listener has no method '" + method + "'; ignored");
}

// The actions are stored before the native call, since a callback may come while it is still
// running. They stay set afterwards, and a second DoInit replaces all three. If the call itself
// throws, that is logged and does not run fail.
void KelvraSDKGoogleUMP::DoInit(Action initSDK, Action success, FailAction fail) {
    initSDKAction = std::move(initSDK);
    gatherSuccessAction = std::move(success);
    gatherFailedAction = std::move(fail);
    auto listener = std::make_shared<engine::NativeProxy>(kInitListenerInterface, &onInitProxyCall);
    callWrapperStatic<Void>(wrapperClassName, "init", {listener}, true);
}

void KelvraSDKGoogleUMP::ShowPrivacyOptionsForm(Action success, FailAction fail) {
    privacySuccessAction = std::move(success);
    privacyFailedAction = std::move(fail);
    auto listener = std::make_shared<engine::NativeProxy>(kPrivacyListenerInterface, &onPrivacyProxyCall);
    callWrapperStatic<Void>(wrapperClassName, "ShowPrivacyOptionsForm", {listener}, true);
}

bool KelvraSDKGoogleUMP::isPrivacyOptionsRequired() {
    return callWrapperStatic<bool>(wrapperClassName, "IsPrivacyOptionsRequired", {});
}

std::optional<std::string> KelvraSDKGoogleUMP::GetUMPParameters() {
    return callWrapperStatic<std::optional<std::string>>(wrapperClassName, "GetUMPParameters", {});
}

// The testing switches pass no activity, so the wrapper method receives just the one argument
// given here.
void KelvraSDKGoogleUMP::SetDebugGeography(bool debugGeography) {
    callWrapperStatic<Void>(wrapperClassName, "SetDebugGeography", {debugGeography});
}

void KelvraSDKGoogleUMP::SetEuropean(bool isEuropean) {
    callWrapperStatic<Void>(wrapperClassName, "SetEuropean", {isEuropean});
}

void KelvraSDKGoogleUMP::SetForceTesting(bool isForceTesting) {
    callWrapperStatic<Void>(wrapperClassName, "SetForceTesting", {isForceTesting});
}

void KelvraSDKGoogleUMP::AddTestDeviceHashedId(const std::string& deviceHashedId) {
    callWrapperStatic<Void>(wrapperClassName, "AddTestDeviceHashedId", {deviceHashedId});
}

}  // namespace KelvraSDKNS

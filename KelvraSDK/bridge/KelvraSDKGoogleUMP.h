#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/NativeBridge.h"
#include "Engine/Object.h"

namespace KelvraSDKNS {

// Talks straight to the native side's wrapper of the consent platform: gathering consent, the
// privacy-options form, whether it is required, the consent parameters and the testing switches.
// Every wrapper call logs its method; a failing one (off the device, every one) logs the error and
// yields false, none or nothing, so no error reaches the caller. The wrapper's listener callbacks
// may come on any thread: each only queues its action for the main thread, which then calls the
// matching stored action of the instance, if set. Nothing of the game calls it yet.
class KelvraSDKGoogleUMP final : public engine::Component {
public:
    static constexpr const char* kWrapperClassName = "com.kelvra.sdk.consent.ConsentWrapper";
    static constexpr const char* kInitListenerInterface = "com.kelvra.sdk.consent.InitListener";
    static constexpr const char* kPrivacyListenerInterface = "com.kelvra.sdk.consent.PrivacyListener";
    static constexpr const char* kFallbackObjectName = "KelvraSDKGoogleUMP";
    static inline std::string wrapperClassName = kWrapperClassName;

    using Action = std::function<void()>;
    using FailAction = std::function<void(std::int32_t errorCode, const std::string& errorMsg)>;

    // The live instance; without one, the first found among the loaded objects, else a new one on
    // an object of its own that survives scene loads.
    static KelvraSDKGoogleUMP* instance();

    void DoInit(Action initSDK, Action success, FailAction fail);
    void ShowPrivacyOptionsForm(Action success, FailAction fail);
    bool isPrivacyOptionsRequired();
    std::optional<std::string> GetUMPParameters();
    void SetDebugGeography(bool debugGeography);
    void SetEuropean(bool isEuropean);
    void SetForceTesting(bool isForceTesting);
    void AddTestDeviceHashedId(const std::string& deviceHashedId);

    Action initSDKAction, gatherSuccessAction, privacySuccessAction;
    FailAction gatherFailedAction, privacyFailedAction;

protected:
    // A later one removes its object at the end of the frame.
    void onCreate() override;

private:
    struct Void {};
    template <class T>
    static T callWrapperStatic(const std::string& className, const std::string& methodName,
                               std::vector<engine::NativeValue> args, bool withActivity = false);
    static void onInitProxyCall(const std::string& method, const std::vector<engine::NativeValue>& args);
    static void onPrivacyProxyCall(const std::string& method, const std::vector<engine::NativeValue>& args);

    static inline engine::Handle<KelvraSDKGoogleUMP> instance_;
};

}  // namespace KelvraSDKNS

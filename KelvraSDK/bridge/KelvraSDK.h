#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "KelvraSDK/base/KelvraSDKPlatform.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"
#include "KelvraSDK/bean/OnlineConfigResult.h"
#include "KelvraSDK/bean/State.h"
#include "KelvraSDK/bean/StaticInfo.h"
#include "KelvraSDK/bridge/AttributionStore.h"

namespace KelvraSDKNS {

// The SDK facade: a component on an object of the first scene that starts the native SDK itself
// at its first frame and carries the app-wide services (initialization handshake, analytics,
// remote configuration, attribution, app launches, sharing, the privacy form, device facts, pause
// and resume). One per process: a later one deactivates and destroys its object as it is created,
// before any other handler of it runs. Every operation runs on the main thread and reads the
// platform object anew; platform errors reach the caller as engine::NativeCallError. Stored
// delegates stay until the next call that sets them; an absent one is skipped.
class KelvraSDK final : public engine::Component {
public:
    static inline std::string SDK_VERSION = "1.0.0";
    static inline std::string APP_JUMP_SECRET_KEY = "quorin-app-jump";
    // The pay-success event and the date pattern of its purchase date (local time).
    static constexpr const char* kPaySuccessEvent = "pay_success";
    static constexpr const char* kPurchaseDatePattern = "%Y-%m-%d %H:%M:%S";
    static constexpr const char* kShareSuccessText = "share succeeded";

    using InitDelegate = std::function<void(const InitSuccessResult*)>;
    using AppJumpDelegate = std::function<void(const ValueMap*)>;
    using StateAction = std::function<void(const State*)>;
    using RemoteConfigAction = std::function<void(const OnlineConfigResult&)>;

    // The surviving facade, or null.
    static KelvraSDK* instance() { return instance_.get(); }

    // Set in the scene: replaces the packaged configuration files when present.
    std::optional<std::string> configText;

    // The start-up sequence; run from the first frame.
    void Init();
    // From the callback receiver: the native side finished initializing.
    void initSuccess(const InitSuccessResult* inputSuccessResult);
    void setInitSuccessDelegate(InitDelegate inputDelegate);
    bool isInitialized() const { return initialized_; }
    void setAppJumpDelegate(AppJumpDelegate appJumpDelegate) { appJumpDelegate_ = std::move(appJumpDelegate); }
    void onAppJump(const ValueMap* map);

    std::int32_t tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                         const ValueMap& dataDict);
    void enableSimpleMode();
    void Log(const std::string& eventName, const std::optional<TextMap>& paramMap);
    void Log(const std::string& eventName) { Log(eventName, std::nullopt); }
    void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap);
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent);
    void logThirdLevel(std::int32_t level);
    // The pay-success event: store, transaction, product, date, currency, price text and price.
    void LogPaySuccess(const std::string& store, const std::string& transactionID, const std::string& productID,
                       std::chrono::system_clock::time_point purchaseDate, double price,
                       const std::string& priceString, const std::string& currency);
    void UploadRoleLogin(const std::string& server_id, const std::string& server_name, const std::string& role_id,
                         const std::string& role_name);
    std::optional<StaticInfo> GetStaticInfo();
    std::optional<std::string> GetUMPParameters();
    bool IsPrivacyOptionsRequired();
    void SetDebugGeography(std::int32_t index);
    void ShowPrivacyOptionsForm(StateAction action);
    void onPrivacyOptionsFormResult(const State* state);

    // Called at once with a cached result (success or not), else when the result comes.
    void getRemoteConfigAsync(RemoteConfigAction action);
    // The cached result's data when it is a success; none otherwise.
    const std::vector<OnlineParamPair>* getRemoteConfigSync() const;
    // From the callback receiver: caches the result and calls every waiter, in order (the list is
    // kept, so a later result calls them again).
    void fetchComplete(const OnlineConfigResult& r);

    const AttributionInfo* GetAttributionInfo() { return AttributionStore::GetInstance().GetAttributionInfo(); }
    void SetAttributionInfoListener(AttributionStore::Listener listener) {
        AttributionStore::GetInstance().SetAttributionInfoListener(std::move(listener));
    }

    void shareFacebook(const std::optional<std::string>& url, const std::optional<std::vector<std::uint8_t>>& image,
                       std::function<void(const std::string&)> success, StateAction fail);
    void shareFacebookAsyncSuccess();
    void shareFacebookAsyncFail(const State* s);

protected:
    // A second facade removes itself here; the first becomes the instance and survives scene loads.
    void onCreate() override;
    void onFirstFrame() override;
    // Forwarded to the native side only once it reported its initialization.
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    void initWithConfigText(const std::optional<std::string>& text);

    static inline engine::Handle<KelvraSDK> instance_;
    bool duplicate_ = false;
    bool initialized_ = false;
    InitDelegate initSuccessDelegate_;
    std::optional<InitSuccessResult> initSuccessResult_;
    AppJumpDelegate appJumpDelegate_;
    StateAction showPrivacyOptionsFormDelegate_;
    std::optional<OnlineConfigResult> remoteConfigResult_;
    std::vector<RemoteConfigAction> remoteConfigWaiters_;
    std::function<void(const std::string&)> shareSuccess_;
    StateAction shareFail_;
};

}  // namespace KelvraSDKNS

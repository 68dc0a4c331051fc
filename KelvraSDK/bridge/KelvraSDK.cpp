/*
 * Starts the native SDK and relays between game code and the platform object. onCreate settles
 * which facade survives, onFirstFrame runs Init, and Init puts the callback receiver in place
 * before the configuration text is handed over. Outgoing calls go straight to the platform, and
 * answers come back through handlers that call stored delegates. Initialization and remote
 * configuration results are cached for late callers; app jumps, privacy form results and share
 * results are not.
 */
#include "KelvraSDK/bridge/KelvraSDK.h"

#include <charconv>
#include <ctime>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/base/KelvraSDKPlatformHolder.h"
#include "KelvraSDK/bridge/KelvraSDKCallback.h"
#include "KelvraSDK/bridge/KelvraSDKConfig.h"

namespace KelvraSDKNS {

namespace {

// Fetched on each use instead of being kept, unlike the account facade, which holds the pointer it
// was built with.
KelvraSDKPlatform& platform() { return KelvraSDKPlatformHolder::platform(); }

constexpr const char* kTopic = "KelvraSDK";

// Gives the shortest text that reads back as the same double, whatever the locale: 4.99 becomes
// "4.99", where std::to_string would give "4.990000". The fallback is for a buffer that is too
// small.
std::string decimalText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void KelvraSDK::onCreate() {
    if (instance_ && instance_.get() != this) {
        // Makes onFirstFrame skip Init if it still runs, so a second facade cannot start the SDK
        // again.
        duplicate_ = true;
        owner()->setActive(false);
        engine::SceneObject::destroy(owner());
        return;
    }
    instance_ = engine::Handle<KelvraSDK>(this);
    owner()->markPersistent();
}

void KelvraSDK::onDestroy() {
    // A duplicate is destroyed too and must not clear the handle to the surviving facade.
    if (instance_.get() == this) instance_ = {};
}

void KelvraSDK::onFirstFrame() {
    if (!duplicate_) Init();
}

void KelvraSDK::Init() {
    engine::SceneObject* callbackObject = nullptr;
    for (engine::SceneObject* child : owner()->children())
        if (child->name() == kCallbackObjectName) {
            // Only direct children are searched, and the first match wins.
            callbackObject = child;
            break;
        }
    if (callbackObject) {
        engine::Log::info(kTopic, "callback object found");
    } else {
        engine::Log::info(kTopic, "callback object made");
        // Made under this object, where the search above finds it if Init runs again.
        callbackObject = engine::SceneObject::create(kCallbackObjectName, owner()).get();
    }
    // One receiver only: a second would run every callback twice (a purchase granted twice).
    if (!callbackObject->getComponent<KelvraSDKCallback>()) callbackObject->addComponent<KelvraSDKCallback>();

    // A text set in the scene wins even when it is empty, since only its presence is tested.
    // Otherwise the lambda holds a plain this, so the facade must still be alive when the text
    // arrives.
    if (configText) initWithConfigText(*configText);
    else KelvraSDKConfig::GetConfig(*this, [this](const std::string& text) { initWithConfigText(text); });
}

void KelvraSDK::initWithConfigText(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::error(kTopic, "no configuration text: the SDK is not initialized");
        return;
    }
    engine::Log::info(kTopic, "initializing the SDK");
    platform().initWithConfig(*text);
}

void KelvraSDK::initSuccess(const InitSuccessResult* inputSuccessResult) {
    engine::Log::info(kTopic, "the SDK reported its initialization");
    // Copied, because the delegate may be set long after the caller's record is gone. A null
    // result still counts as initialized, which is why initialized_ is a flag of its own.
    initSuccessResult_ = inputSuccessResult ? std::optional<InitSuccessResult>(*inputSuccessResult) : std::nullopt;
    initialized_ = true;
    if (initSuccessDelegate_) initSuccessDelegate_(initSuccessResult_ ? &*initSuccessResult_ : nullptr);
}

void KelvraSDK::setInitSuccessDelegate(InitDelegate inputDelegate) {
    initSuccessDelegate_ = std::move(inputDelegate);
    // A delegate set after the handshake is called at once with the cached result, so the order of
    // set-up and initialization does not matter.
    if (initialized_ && initSuccessDelegate_) initSuccessDelegate_(initSuccessResult_ ? &*initSuccessResult_ : nullptr);
}

void KelvraSDK::onAppJump(const ValueMap* map) {
    // Nothing is stored: a jump that arrives before a delegate is set is dropped.
    if (appJumpDelegate_) appJumpDelegate_(map);
}

std::int32_t KelvraSDK::tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                                const ValueMap& dataDict) {
    return platform().tryLaunchOrOpenAppStore(packageName, className, dataDict);
}

void KelvraSDK::enableSimpleMode() { platform().enableSimpleMode(); }

void KelvraSDK::Log(const std::string& eventName, const std::optional<TextMap>& paramMap) {
    platform().Log(eventName, paramMap);
}

void KelvraSDK::logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap) {
    platform().logThirdEvent(eventName, paramMap);
}

void KelvraSDK::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    platform().logThirdEventWithCustomEvent(customEvent);
}

void KelvraSDK::logThirdLevel(std::int32_t level) { platform().logThirdLevel(level); }

void KelvraSDK::LogPaySuccess(const std::string& store, const std::string& transactionID,
                              const std::string& productID, std::chrono::system_clock::time_point purchaseDate,
                              double price, const std::string& priceString, const std::string& currency) {
    const std::time_t t = std::chrono::system_clock::to_time_t(purchaseDate);
    std::tm local{};
    // Writes into the local struct, not the shared buffer that std::localtime uses.
    localtime_r(&t, &local);
    char date[64] = {};
    std::strftime(date, sizeof date, kPurchaseDatePattern, &local);
    // Every value travels as text, the price included. The price appears twice: priceString as the
    // caller gave it, and the number through decimalText.
    Log(kPaySuccessEvent, TextMap{{"store", store},
                                  {"transaction_id", transactionID},
                                  {"product_id", productID},
                                  {"purchase_date", std::string(date)},
                                  {"currency", currency},
                                  {"price_string", priceString},
                                  {"price", decimalText(price)}});
}

void KelvraSDK::UploadRoleLogin(const std::string& server_id, const std::string& server_name,
                                const std::string& role_id, const std::string& role_name) {
    platform().UploadRoleLogin(server_id, server_name, role_id, role_name);
}

std::optional<StaticInfo> KelvraSDK::GetStaticInfo() { return platform().GetStaticInfo(); }
std::optional<std::string> KelvraSDK::GetUMPParameters() { return platform().GetUMPParameters(); }
bool KelvraSDK::IsPrivacyOptionsRequired() { return platform().IsPrivacyOptionsRequired(); }
void KelvraSDK::SetDebugGeography(std::int32_t index) { platform().SetDebugGeography(index); }

void KelvraSDK::ShowPrivacyOptionsForm(StateAction action) {
    // Stored before the platform call, so a result that arrives during the call finds this action
    // and not the previous one.
    showPrivacyOptionsFormDelegate_ = std::move(action);
    platform().ShowPrivacyOptionsForm();
}

void KelvraSDK::onPrivacyOptionsFormResult(const State* state) {
    if (showPrivacyOptionsFormDelegate_) showPrivacyOptionsFormDelegate_(state);
}

void KelvraSDK::getRemoteConfigAsync(RemoteConfigAction action) {
    // A caller served from the cache is not added to the waiters and so hears of no later result,
    // while one that came before the first result is called for each.
    if (remoteConfigResult_) {
        if (action) action(*remoteConfigResult_);
        return;
    }
    remoteConfigWaiters_.push_back(std::move(action));
}

const std::vector<OnlineParamPair>* KelvraSDK::getRemoteConfigSync() const {
    // Null covers three cases: no result yet, a failed one, and a success without data. The
    // pointer refers to the cached result, which the next fetchComplete overwrites.
    if (!remoteConfigResult_ || !remoteConfigResult_->isSuccess || !remoteConfigResult_->data) return nullptr;
    return &*remoteConfigResult_->data;
}

void KelvraSDK::fetchComplete(const OnlineConfigResult& r) {
    // Must come before the loop: it sends a waiter's own getRemoteConfigAsync to the cached
    // branch, so the vector does not grow and move the function being run.
    remoteConfigResult_ = r;
    // By index: a waiter may register another, which is then called at once, not added.
    for (std::size_t i = 0; i < remoteConfigWaiters_.size(); ++i)
        if (remoteConfigWaiters_[i]) remoteConfigWaiters_[i](*remoteConfigResult_);
}

void KelvraSDK::shareFacebook(const std::optional<std::string>& url,
                              const std::optional<std::vector<std::uint8_t>>& image,
                              std::function<void(const std::string&)> success, StateAction fail) {
    // One pair serves all shares: a second share started before the first is answered takes over
    // both answers.
    shareSuccess_ = std::move(success);
    shareFail_ = std::move(fail);
    platform().shareFacebookAsync(url, image);
}

void KelvraSDK::shareFacebookAsyncSuccess() {
    if (shareSuccess_) shareSuccess_(kShareSuccessText);
}

void KelvraSDK::shareFacebookAsyncFail(const State* s) {
    if (shareFail_) shareFail_(s);
}

void KelvraSDK::onApplicationPause(bool paused) {
    // Earlier changes are dropped, not kept. If the app pauses, initialization completes and the
    // app resumes, the platform sees onResume without a preceding onPause.
    if (!initialized_) return;
    if (paused) platform().onPause();
    else platform().onResume();
}

}  // namespace KelvraSDKNS

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KelvraSDK/bean/CustomEvent.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/StaticInfo.h"

namespace KelvraSDKNS {

enum class LoginType : std::int32_t { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };
enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };

const char* loginTypeName(LoginType type);

// Every request of the game to the native SDK. Operations that start something return at once;
// the outcome comes back as callback messages to KelvraSDKCallback.
// Errors: a failed native call (class or method missing, an error on the native side, which off
// the device is every call) and a reply that cannot be read throw engine::NativeCallError to the
// caller, and the operation has no other effect. Nothing checks whether the SDK is initialized.
// Main thread only.
class KelvraSDKPlatform {
public:
    virtual ~KelvraSDKPlatform() = default;

    virtual void initWithConfig(const std::string& fileContent) = 0;
    // The reply as a whole 32-bit number, else -1.
    virtual std::int32_t tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                                 const ValueMap& dataDict) = 0;
    virtual void enableSimpleMode() = 0;
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    // No map: the event's parameters are JSON null.
    virtual void Log(const std::string& eventName, const std::optional<TextMap>& paramMap) = 0;
    virtual void logThirdLevel(std::int32_t level) = 0;
    virtual void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap) = 0;
    // No event: no native call.
    virtual void logThirdEventWithCustomEvent(const CustomEvent* customEvent) = 0;
    // None for an absent or empty reply.
    virtual std::optional<StaticInfo> GetStaticInfo() = 0;
    virtual std::optional<std::string> GetUMPParameters() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void SetDebugGeography(std::int32_t index) = 0;

    virtual void SetWebAdListener() = 0;
    virtual bool IsWebAdReady() = 0;
    virtual void ShowUrl() = 0;
    virtual void ShowAppOpenWithTimeout(float timeoutSeconds) = 0;
    virtual bool HasInterstitial(const std::string& adEntry) = 0;
    virtual void ShowInterstitial(const std::string& adEntry) = 0;
    virtual bool HasReward(const std::string& adEntry) = 0;
    virtual void ShowReward(const std::string& adEntry) = 0;
    virtual void ShowOrReShowBanner(BannerPosition pos) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
    // In the reply's order; a JSON null is an absent text; an absent reply is an empty map.
    virtual TextMap GetLoadingStatusSummary() = 0;

    virtual bool isLogin() = 0;
    virtual std::int64_t getGameAccountId() = 0;
    virtual std::optional<std::string> getSessionToken() = 0;
    virtual void Logout() = 0;
    virtual void SignOut() = 0;
    virtual void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                                 const std::string& roleName) = 0;
    virtual void autoLoginAsync(bool platformLogin) = 0;
    virtual void checkLoginAsync() = 0;
    virtual void loginWithTypeAsync(LoginType loginType) = 0;
    virtual void bindWithTypeAsync(LoginType loginType) = 0;
    virtual void unbindWithTypeAsync(LoginType loginType) = 0;
    virtual void getUserInfoAsync() = 0;
    virtual void getBindTransferCode() = 0;
    virtual void generateTransferCode() = 0;
    virtual void bindTransferCode(const std::string& transferCode) = 0;
    virtual void bindTransferCodeAndReLogin(const std::string& transferCode) = 0;
    // None for an absent or empty reply.
    virtual std::optional<ShopItemResult> getShopItems() = 0;
    virtual void getShopItemsAsync() = 0;
    virtual void startPayment(const std::string& itemId, const std::string& cpOrderId) = 0;
    // No map: an empty JSON object is sent.
    virtual void startPayment(const std::string& itemId, const std::string& cpOrderId,
                              const std::optional<TextMap>& extraInfo) = 0;
    virtual void oneStepPay(const std::string& itemId, const std::string& cpOrderId) = 0;
    virtual void consumeItem(std::int64_t gameOrderId) = 0;
    virtual void querySubscriptionAsync() = 0;
    virtual void queryOneTimeItemAsync() = 0;
    // Neither reaches the native side: one log line each.
    virtual void restorePurchases() = 0;
    virtual void restorePurchasesWithCallback() = 0;
    virtual void shareFacebookAsync(const std::optional<std::string>& url,
                                    const std::optional<std::vector<std::uint8_t>>& image) = 0;
};

// The login type of the device's own system.
class KelvraSDKSystemLogin {
public:
    static LoginType GetLoginTypeWithSyste() { return LoginType::GOOGLE_PLAY; }
};

}  // namespace KelvraSDKNS

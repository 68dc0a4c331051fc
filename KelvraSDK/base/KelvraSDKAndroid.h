/*
 * Maps the platform interface onto static methods of a native Java class. Most operations are
 * forwarded right here, with their arguments packed into a list of NativeValue and the helper
 * chosen by the kind of reply: none, a flag or optional text. Those that build JSON or check a
 * reply are defined out of line. The object's only data is the class name, so nothing is
 * remembered between calls, and the order in which operations are called is left to the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/NativeBridge.h"
#include "KelvraSDK/base/KelvraSDKPlatform.h"

namespace KelvraSDKNS {

// The platform over the engine's native bridge: each operation is one synchronous static call on
// the native SDK's entry class, to the method of the operation's own name (both startPayment forms
// share one name), with a fresh class handle each time.
class KelvraSDKAndroid final : public KelvraSDKPlatform {
public:
    // Not applied by default: the constructor takes the class name from its caller, and the calls
    // go to whatever name it was given.
    static constexpr const char* kSdkClassName = "com.kelvra.sdk.KelvraNative";
    // The engine's player class, whose static field holds the host activity.
    static constexpr const char* kPlayerClassName = "com.quorin.engine.PlayerActivity";
    static constexpr const char* kActivityField = "currentActivity";
    // Called by initWithConfig just before the native initialisation, with the object found in
    // kActivityField.
    static constexpr const char* kSetActivityMethod = "setActivity";
    // The two members of the event JSON of Log and logThirdEvent.
    static constexpr const char* kEventNameMember = "eventName";
    static constexpr const char* kEventParamsMember = "params";

    // The member and the parameter share a name; in the initialiser the inner one is the
    // parameter, so the text is moved into the member.
    explicit KelvraSDKAndroid(std::string sdkClassName) : sdkClassName(std::move(sdkClassName)) {}

    // Parsers of the replies, exposed for their tests.
    // The invariant culture's any-number rules: white space, a leading or trailing sign,
    // parentheses, a decimal point, group separators, an exponent, the currency sign; the value
    // must be whole and within 32 bits. Else -1.
    static std::int32_t parseLaunchReply(const std::optional<std::string>& reply);

    // The one operation here that makes two calls on the SDK class, and the one that also reads
    // from the player class.
    void initWithConfig(const std::string& fileContent) override;
    std::int32_t tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& className,
                                         const ValueMap& dataDict) override;
    // The method name is a plain string matched at run time, here and in the forwards below.
    // Renaming a C++ method does not rename the native one, and a misspelt string still compiles.
    void enableSimpleMode() override { callStatic("enableSimpleMode", {}); }
    void onResume() override { callStatic("onResume", {}); }
    void onPause() override { callStatic("onPause", {}); }
    void Log(const std::string& eventName, const std::optional<TextMap>& paramMap) override;
    void logThirdLevel(std::int32_t level) override { callStatic("logThirdLevel", {level}); }
    void logThirdEvent(const std::string& eventName, const std::optional<TextMap>& paramMap) override;
    // Accepts null, which makes the call do nothing.
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent) override;
    // Empty when the native side gives no reply; throws NativeCallError when the reply cannot be
    // read.
    std::optional<StaticInfo> GetStaticInfo() override;
    // The text is handed on as it came, without parsing, and stays absent if there was no reply.
    std::optional<std::string> GetUMPParameters() override { return callStaticString("GetUMPParameters", {}); }
    bool IsPrivacyOptionsRequired() override { return callStaticBool("IsPrivacyOptionsRequired", {}); }
    void ShowPrivacyOptionsForm() override { callStatic("ShowPrivacyOptionsForm", {}); }
    void SetDebugGeography(std::int32_t index) override { callStatic("SetDebugGeography", {index}); }

    void SetWebAdListener() override { callStatic("SetWebAdListener", {}); }
    bool IsWebAdReady() override { return callStaticBool("IsWebAdReady", {}); }
    void ShowUrl() override { callStatic("ShowUrl", {}); }
    // Passed on as a float without a range check.
    void ShowAppOpenWithTimeout(float timeoutSeconds) override { callStatic("ShowAppOpenWithTimeout", {timeoutSeconds}); }
    bool HasInterstitial(const std::string& adEntry) override { return callStaticBool("HasInterstitial", {adEntry}); }
    void ShowInterstitial(const std::string& adEntry) override { callStatic("ShowInterstitial", {adEntry}); }
    bool HasReward(const std::string& adEntry) override { return callStaticBool("HasReward", {adEntry}); }
    void ShowReward(const std::string& adEntry) override { callStatic("ShowReward", {adEntry}); }
    void ShowOrReShowBanner(BannerPosition pos) override {
        // The position crosses as its underlying number, so the enum's values are part of the
        // agreement with the native side; reordering them would change which position is asked
        // for.
        callStatic("ShowOrReShowBanner", {static_cast<std::int32_t>(pos)});
    }
    void HideBanner() override { callStatic("HideBanner", {}); }
    void RemoveBanner() override { callStatic("RemoveBanner", {}); }
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override {
        // The order of the four components is all that tells them apart on the other side.
        callStatic("SetBannerBackgroundColor", {red, green, blue, alpha});
    }
    TextMap GetLoadingStatusSummary() override;

    bool isLogin() override { return callStaticBool("isLogin", {}); }
    // The identifier arrives as decimal text. No reply, text that is no whole number or a value
    // beyond 64 bits throws, so a returned 0 was really sent.
    std::int64_t getGameAccountId() override;
    std::optional<std::string> getSessionToken() override { return callStaticString("getSessionToken", {}); }
    void Logout() override { callStatic("Logout", {}); }
    void SignOut() override { callStatic("SignOut", {}); }
    void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                         const std::string& roleName) override {
        // Four texts in a row: swapping two of them would still compile, so the order must follow
        // the native method's.
        callStatic("UploadRoleLogin", {serverId, serverName, roleId, roleName});
    }
    // Like the other operations ending in Async, this returns nothing, so the outcome cannot be
    // had from the call itself.
    void autoLoginAsync(bool platformLogin) override { callStatic("autoLoginAsync", {platformLogin}); }
    void checkLoginAsync() override { callStatic("checkLoginAsync", {}); }
    // Login types cross as names, not numbers, unlike the banner position. The renumbering of
    // LoginType is therefore harmless here, but a change in what loginTypeName returns alters what
    // is sent. Binding and unbinding do the same.
    void loginWithTypeAsync(LoginType t) override { callStatic("loginWithTypeAsync", {std::string(loginTypeName(t))}); }
    void bindWithTypeAsync(LoginType t) override { callStatic("bindWithTypeAsync", {std::string(loginTypeName(t))}); }
    void unbindWithTypeAsync(LoginType t) override {
        callStatic("unbindWithTypeAsync", {std::string(loginTypeName(t))});
    }
    void getUserInfoAsync() override { callStatic("getUserInfoAsync", {}); }
    void getBindTransferCode() override { callStatic("getBindTransferCode", {}); }
    void generateTransferCode() override { callStatic("generateTransferCode", {}); }
    void bindTransferCode(const std::string& code) override { callStatic("bindTransferCode", {code}); }
    void bindTransferCodeAndReLogin(const std::string& code) override {
        callStatic("bindTransferCodeAndReLogin", {code});
    }
    // Empty for an absent or empty reply; throws when the text is no product list.
    std::optional<ShopItemResult> getShopItems() override;
    void getShopItemsAsync() override { callStatic("getShopItemsAsync", {}); }
    void startPayment(const std::string& itemId, const std::string& cpOrderId) override {
        // Sends two arguments where the form with extra information sends three under the same
        // method name, so the argument list is what separates them.
        callStatic("startPayment", {itemId, cpOrderId});
    }
    void startPayment(const std::string& itemId, const std::string& cpOrderId,
                      const std::optional<TextMap>& extraInfo) override;
    void oneStepPay(const std::string& itemId, const std::string& cpOrderId) override {
        callStatic("oneStepPay", {itemId, cpOrderId});
    }
    // The order number is sent as decimal text rather than as a 64-bit value: 42 goes out as "42".
    void consumeItem(std::int64_t gameOrderId) override { callStatic("consumeItem", {std::to_string(gameOrderId)}); }
    void querySubscriptionAsync() override { callStatic("querySubscriptionAsync", {}); }
    void queryOneTimeItemAsync() override { callStatic("queryOneTimeItemAsync", {}); }
    // Logs a notice and makes no native call, as does the form with a callback.
    void restorePurchases() override;
    void restorePurchasesWithCallback() override;
    void shareFacebookAsync(const std::optional<std::string>& url,
                            const std::optional<std::vector<std::uint8_t>>& image) override;

    // Set once at construction; being const, it also rules out assigning one object to another.
    const std::string sdkClassName;

private:
    // The three helpers differ only in the reply they expect, so the choice must match the native
    // method's return type. Each takes its arguments by value, which lets the callers above pass a
    // braced list.
    void callStatic(const std::string& method, std::vector<engine::NativeValue> args);
    bool callStaticBool(const std::string& method, std::vector<engine::NativeValue> args);
    std::optional<std::string> callStaticString(const std::string& method, std::vector<engine::NativeValue> args);
};

// The JSON object text of a text map (absent values as null), in its order.
std::string textMapJson(const TextMap& map);

}  // namespace KelvraSDKNS

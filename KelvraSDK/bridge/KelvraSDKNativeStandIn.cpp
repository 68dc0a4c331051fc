/*
 * Plays the native SDK inside the process, so that code calling through the bridge can run where
 * the real classes are absent. install() puts one object under the entry class name and a small
 * player class beside it. callStatic then records a known method and consults three tables:
 * failures first, then replies for the return value, then answers, which can send callback
 * messages. answerLikeADevice fills the last two with successes. The mutex guards the call list
 * and the tables, and must be free while an answer runs.
 */
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"

#include <set>

#include "Engine/NativeMessages.h"
#include "KelvraSDK/base/KelvraSDKAndroid.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"

namespace KelvraSDKNS {

using engine::NativeValue;

namespace {

// Every method of the native entry class.
const std::set<std::string>& nativeMethods() {
    // callStatic rejects a name missing here before it looks at the tables, so a reply, answer or
    // failure set for such a name has no effect. The set is built once, on first use.
    static const std::set<std::string> names = {
        KelvraSDKAndroid::kSetActivityMethod, "initWithConfig", "tryLaunchOrOpenAppStore", "enableSimpleMode",
        "onResume", "onPause", "Log", "logThirdLevel", "logThirdEvent", "logThirdEventWithCustomEvent",
        "GetStaticInfo", "GetUMPParameters", "IsPrivacyOptionsRequired", "ShowPrivacyOptionsForm",
        "SetDebugGeography", "SetWebAdListener", "IsWebAdReady", "ShowUrl", "ShowAppOpenWithTimeout",
        "HasInterstitial", "ShowInterstitial", "HasReward", "ShowReward", "ShowOrReShowBanner", "HideBanner",
        "RemoveBanner", "SetBannerBackgroundColor", "GetLoadingStatusSummary", "isLogin", "getGameAccountId",
        "getSessionToken", "Logout", "SignOut", "UploadRoleLogin", "autoLoginAsync", "checkLoginAsync",
        "loginWithTypeAsync", "bindWithTypeAsync", "unbindWithTypeAsync", "getUserInfoAsync",
        "getBindTransferCode", "generateTransferCode", "bindTransferCode", "bindTransferCodeAndReLogin",
        "getShopItems", "getShopItemsAsync", "startPayment", "oneStepPay", "consumeItem", "querySubscriptionAsync",
        "queryOneTimeItemAsync", "shareFacebookAsync"};
    return names;
}

// The host activity of the player class.
class StandInPlayer final : public engine::NativeClass {
public:
    NativeValue callStatic(const std::string& method, const std::vector<NativeValue>&) override {
        throw engine::NativeCallError("no method '" + method + "' on the player class");
    }
    NativeValue getStatic(const std::string& field) override {
        if (field != KelvraSDKAndroid::kActivityField) throw engine::NativeCallError("no field '" + field + "'");
        return engine::NativeObject{"android.app.Activity", activity_};
    }

private:
    // One pointer for the object's life, so repeated reads of the field give the same activity.
    std::shared_ptr<int> activity_ = std::make_shared<int>(0);
};

// A missing argument, or one that is not a text, reads as empty, so an answer can build its
// message from any call.
std::string textArg(const std::vector<NativeValue>& args, std::size_t i) {
    if (i < args.size())
        if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

}  // namespace

// The bridge and the caller share the object, so replies and answers can still be set after it is
// registered. No consent wrapper class is registered here, so KelvraSDKGoogleUMP gets no answers
// from it.
std::shared_ptr<KelvraSDKNativeStandIn> KelvraSDKNativeStandIn::install() {
    auto standIn = std::make_shared<KelvraSDKNativeStandIn>();
    engine::NativeBridge::registerClass(KelvraSDKAndroid::kSdkClassName, standIn);
    engine::NativeBridge::registerClass(KelvraSDKAndroid::kPlayerClassName, std::make_shared<StandInPlayer>());
    return standIn;
}

void KelvraSDKNativeStandIn::uninstall() {
    engine::NativeBridge::unregisterClass(KelvraSDKAndroid::kSdkClassName);
    engine::NativeBridge::unregisterClass(KelvraSDKAndroid::kPlayerClassName);
}

// Returns a copy made under the lock, so the caller can go through it while other threads add
// calls.
std::vector<KelvraSDKNativeStandIn::Call> KelvraSDKNativeStandIn::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<KelvraSDKNativeStandIn::Call> KelvraSDKNativeStandIn::callsOf(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

// Replies, answers and failures stay. The startPayment answer counts its order ids from this list,
// so after clearing they begin again at 900001.
void KelvraSDKNativeStandIn::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void KelvraSDKNativeStandIn::reply(const std::string& method, NativeValue value) {
    std::lock_guard lock(mutex_);
    replies_[method] = std::move(value);
}

void KelvraSDKNativeStandIn::answer(const std::string& method, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[method] = std::move(answer);
}

// Stays in force for the object's life, ahead of a reply or answer for the same method. Calling it
// again changes the message; no method here removes it.
void KelvraSDKNativeStandIn::fail(const std::string& method, std::string message) {
    std::lock_guard lock(mutex_);
    failures_[method] = std::move(message);
}

void KelvraSDKNativeStandIn::sendMessage(const std::string& name, const std::string& text) {
    engine::NativeMessages::send(kCallbackObjectName, name, text);
}

NativeValue KelvraSDKNativeStandIn::callStatic(const std::string& method, const std::vector<NativeValue>& args) {
    if (!nativeMethods().count(method)) throw engine::NativeCallError("no method '" + method + "' on the native SDK");
    Answer run;
    NativeValue result;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the failure check, so a call that throws still shows up in calls().
        calls_.push_back({method, args});
        if (auto f = failures_.find(method); f != failures_.end()) throw engine::NativeCallError(f->second);
        if (auto r = replies_.find(method); r != replies_.end()) result = r->second;
        if (auto a = answers_.find(method); a != answers_.end()) run = a->second;
    }
    // Runs from a copy with the lock released, since an answer may use this object: the
    // startPayment one takes the same std::mutex, which would deadlock if still held. Messages it
    // sends go out before the caller has the result.
    if (run) run(*this, args);
    return result;
}

NativeValue KelvraSDKNativeStandIn::getStatic(const std::string& field) {
    throw engine::NativeCallError("no field '" + field + "' on the native SDK");
}

void KelvraSDKNativeStandIn::answerLikeADevice() {
    auto say = [](std::string name, std::string text) {
        // Owns its texts, because the answer stays in the table after answerLikeADevice has
        // returned.
        return [name = std::move(name), text = std::move(text)](KelvraSDKNativeStandIn&,
                                                                 const std::vector<NativeValue>&) {
            sendMessage(name, text);
        };
    };
    answer("initWithConfig", say("sdkInitSuccess", R"({"isSuccess":true,"msg":"ready"})"));
    answer("autoLoginAsync",
           say("autoLoginSuccess", R"({"gameId":"quorin","gameAccountId":10001,"saveGameId":"s1","saveId":1,)"
                                   R"("loginType":"DEVICE","isNew":false})"));
    answer("checkLoginAsync", say("checkLoginSuccess", R"({"gameId":"quorin","gameAccountId":10001,"loginType":"DEVICE"})"));
    // Repeats the requested login type, so a call with "DEVICE" is answered with loginType DEVICE.
    answer("loginWithTypeAsync", [](KelvraSDKNativeStandIn&, const std::vector<NativeValue>& args) {
        sendMessage("loginWithTypeAsyncSuccess", R"({"gameAccountId":10001,"loginType":")" + textArg(args, 0) +
                                                     R"(","sessionToken":"stand-in-session","isNew":false})");
    });
    answer("generateTransferCode", say("generateTransferCodeSuccess", R"({"transferCode":"STANDIN-0001"})"));
    answer("getShopItemsAsync",
           say("getShopItemsAsyncSuccess",
               R"({"items":[{"itemId":"quorin.gems.small","itemType":"inapp","price":"0.99","currency":"USD",)"
               R"("formattedPrice":"$0.99"},{"itemId":"quorin.noads","itemType":"inapp","price":"2.99",)"
               R"("currency":"USD","formattedPrice":"$2.99"}]})"));
    // callStatic has already recorded this call, so the count includes it: the first payment gets
    // 900001 and the second 900002.
    answer("startPayment", [](KelvraSDKNativeStandIn& self, const std::vector<NativeValue>& args) {
        std::int64_t order = 0;
        {
            std::lock_guard lock(self.mutex_);
            for (const Call& c : self.calls_) order += c.method == "startPayment" ? 1 : 0;
        }
        const std::string id = std::to_string(900000 + order);
        sendMessage("startPaymentSuccess", R"({"gameOrderId":)" + id + "}");
        // Carries the same order id as the success message before it, so the purchase can be
        // matched to its payment; the item id is the call's first argument.
        sendMessage("getPurchaseItems", R"({"unconsumeItems":[{"gameOrderId":)" + id + R"(,"itemId":")" +
                                            textArg(args, 0) + R"(","status":1}]})");
    });
    answer("querySubscriptionAsync", say("querySubscriptionAsyncSuccess", R"({"subscriptionItems":[]})"));
    answer("queryOneTimeItemAsync", say("queryOneTimeItemAsyncSuccess", R"({"oneTimeItems":[]})"));
    answer("shareFacebookAsync", say("shareFacebookAsyncSuccess", ""));
    answer("ShowPrivacyOptionsForm", say("onShowPrivacyOptionsForm", R"({"code":200,"msg":"shown"})"));
    // One call sends the whole run of events, with the reward between start and close.
    answer("ShowReward", [](KelvraSDKNativeStandIn&, const std::vector<NativeValue>&) {
        const std::string info = R"({"unitId":"reward","callbackInfo":{"revenue":0.01}})";
        sendMessage("onRewardedVideoAdPlayStart", info);
        sendMessage("onReward", info);
        sendMessage("onRewardedVideoAdPlayClosed", info);
    });
    answer("ShowInterstitial", [](KelvraSDKNativeStandIn&, const std::vector<NativeValue>&) {
        const std::string info = R"({"unitId":"inter","callbackInfo":{}})";
        sendMessage("onInterstitialAdShow", info);
        sendMessage("onInterstitialAdClose", info);
    });
    for (const char* m : {"HasReward", "HasInterstitial", "isLogin", "IsPrivacyOptionsRequired", "IsWebAdReady"})
        reply(m, true);
    // The same account as in the login messages, but as a text here and a number there.
    reply("getGameAccountId", std::string("10001"));
    reply("getSessionToken", std::string("stand-in-session"));
    reply("GetUMPParameters", std::string(R"({"gdprApplies":false})"));
    reply("GetStaticInfo", std::string(R"({"gameName":"Quorin","platform":"stand-in"})"));
    reply("GetLoadingStatusSummary", std::string(R"({"reward":"ready","interstitial":"ready"})"));
    reply("tryLaunchOrOpenAppStore", std::string("0"));
}

}  // namespace KelvraSDKNS

#include "KelvraSDK/bridge/KelvraSDKDemo.h"

#include <chrono>
#include <random>

#include "Engine/ContentFiles.h"
#include "Engine/JsonRecord.h"
#include "Engine/JsonValues.h"
#include "Engine/Log.h"
#include "Engine/NativeBridge.h"
#include "KelvraSDK/base/KelvraSDKAndroid.h"
#include "KelvraSDK/base/KelvraSDKSecrets.h"
#include "KelvraSDK/bean/CustomEvent.h"
#include "KelvraSDK/bridge/KelvraSDK.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"

namespace KelvraSDKNS {

using engine::Handle;

namespace {

constexpr const char* kTopic = "KelvraSDKDemo";
constexpr const char* kNamedAdEntry = "demo_entry";
constexpr const char* kPayLogFile = "kelvrasdk/paylog.txt";
// A 1×1 picture to share.
constexpr const char* kSharePicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

template <class R>
std::string json(const R* r) {
    return r ? maskSecrets(engine::JsonRecord::write(*r)) : std::string("(no record)");
}

std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<std::uint8_t> out;
    int bits = 0, buffer = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) continue;
        buffer = (buffer << 6) | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::string newOrderId() {
    std::random_device device;
    std::mt19937_64 random(device());
    const std::uint64_t a = random(), b = random();
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                  static_cast<unsigned>(0x8000 | (b >> 48 & 0x3FFF)),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return text;
}

// The listeners live for the process, since the facades keep them registered; they write to the
// panel that started last while it exists.
Handle<KelvraSDKDemo>& currentDemo() {
    static Handle<KelvraSDKDemo> demo;
    return demo;
}

void demoLog(const std::string& text) {
    if (KelvraSDKDemo* d = currentDemo().get()) d->log(text);
}

template <class F>
void tryNative(const std::string& what, F&& action) {
    try {
        action();
    } catch (const engine::NativeCallError& e) {
        demoLog(what + " failed: " + e.what());
    }
}

void demoLogState(const std::string& prefix, const State* s) {
    demoLog(prefix + (s ? std::to_string(s->code) + " " + s->msg : std::string("(no record)")));
}

}  // namespace

class KelvraSDKDemo::DemoWebAdListener final : public KelvraSDKWebAdListener {
public:
    void onWebAdLoaded() override { demoLog("web ad loaded"); }
    void onWebAdLoadFailed(const std::string& m) override { demoLog("web ad load failed: " + m); }
    void onWebAdClose() override { demoLog("web ad closed"); }
    void onWebAdPlayStart() override { demoLog("web ad started"); }
    void onWebAdPlayFailed(const std::string& m) override { demoLog("web ad play failed: " + m); }
    void onWebAdReward(const std::string& m) override { demoLog("web ad reward: " + m); }
};

class KelvraSDKDemo::DemoAppOpenListener final : public KelvraSDKAppOpenAdListener {
public:
    void onAppOpenAdTimeout(const std::string& u) override { demoLog("app-open timeout " + u); }
    void onAppOpenAdShow(const std::string& u, const CallbackInfo&) override { demoLog("app-open shown " + u); }
    void onAppOpenAdClose(const std::string& u, const CallbackInfo&) override { demoLog("app-open closed " + u); }
    void onAppOpenAdClick(const std::string& u, const CallbackInfo&) override { demoLog("app-open clicked " + u); }
    void onAppOpenAdLoaded(const std::string& u, const CallbackInfo&) override { demoLog("app-open loaded " + u); }
    void onAppOpenAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        demoLog("app-open load failed " + u + " " + std::to_string(c) + " " + m);
    }
};

class KelvraSDKDemo::DemoRewardListener final : public KelvraSDKRewardedVideoListener {
public:
    void onRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo&) override { demoLog("reward started " + u); }
    void onRewardedVideoAdPlayFail(const std::string& u, const std::string& c, const std::string& m) override {
        demoLog("reward play failed " + u + " " + c + " " + m);
    }
    void onRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo&) override { demoLog("reward closed " + u); }
    void onRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo&) override {
        demoLog("reward clicked " + u);
    }
    void onRewardedVideoAdLoaded(const std::string& u, const CallbackInfo&) override { demoLog("reward loaded " + u); }
    void onRewardedVideoAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        demoLog("reward load failed " + u + " " + std::to_string(c) + " " + m);
    }
    void onReward(const std::string& u, const CallbackInfo&) override { demoLog("rewarded " + u); }
};

class KelvraSDKDemo::DemoInterListener final : public KelvraSDKInterstitialAdListener {
public:
    void onInterstitialAdShow(const std::string& u, const CallbackInfo&) override { demoLog("interstitial shown " + u); }
    void onInterstitialAdClose(const std::string& u, const CallbackInfo&) override { demoLog("interstitial closed " + u); }
    void onInterstitialAdClick(const std::string& u, const CallbackInfo&) override { demoLog("interstitial clicked " + u); }
    void onInterstitialAdLoaded(const std::string& u, const CallbackInfo&) override { demoLog("interstitial loaded " + u); }
    void onInterstitialAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        demoLog("interstitial load failed " + u + " " + std::to_string(c) + " " + m);
    }
    void onInterstitialAdPlayFail(const std::string& u, std::int32_t c, const std::string& m) override {
        demoLog("interstitial play failed " + u + " " + std::to_string(c) + " " + m);
    }
};

class KelvraSDKDemo::DemoBannerListener final : public KelvraSDKBannerAdListener {
public:
    void onAdImpress(const std::string& u, const CallbackInfo&) override { demoLog("banner impression " + u); }
    void onAdClick(const std::string& u, const CallbackInfo&) override { demoLog("banner clicked " + u); }
    void onAdLoaded(const std::string& u, const CallbackInfo&) override { demoLog("banner loaded " + u); }
    void onAdLoadFailed(const std::string& u, std::int32_t c, const std::string& m) override {
        demoLog("banner load failed " + u + " " + std::to_string(c) + " " + m);
    }
};

class KelvraSDKDemo::DemoPurchaseListener final : public PurchaseItemsListener {
public:
    void getPurchaseItems(const PurchaseItems* items) override {
        if (!items) return demoLog("purchase items: (no record)");
        for (const UnconsumeItem& item : items->unconsumeItems) {
            const std::string line = item.itemId + " order " + maskSecret(std::to_string(item.gameOrderId));
            demoLog("consuming " + line);
            try {
                KelvraSDKAccount::instance().consumeItem(item.gameOrderId);
            } catch (const engine::NativeCallError& e) {
                demoLog(std::string("consume failed: ") + e.what());
            }
            demoLog("consumed " + line);
        }
    }
    void getOneTimeItems(const OneTimeItemList* list) override { demoLog("one-time items: " + json(list)); }
    void getSubscriptionItems(const SubscriptionData* data) override { demoLog("subscriptions: " + json(data)); }
};

namespace {

struct DemoListeners {
    KelvraSDKDemo::DemoWebAdListener web;
    KelvraSDKDemo::DemoAppOpenListener appOpen;
    KelvraSDKDemo::DemoRewardListener reward;
    KelvraSDKDemo::DemoInterListener inter;
    KelvraSDKDemo::DemoBannerListener banner;
    KelvraSDKDemo::DemoPurchaseListener purchase;
};

DemoListeners& listeners() {
    static auto* l = new DemoListeners();
    return *l;
}

}  // namespace

void KelvraSDKDemo::log(const std::string& text) {
    engine::Log::info(kTopic, text);
    logLines.push_back(text);
}

template <class F>
void KelvraSDKDemo::guarded(const std::string& what, F&& action) {
    try {
        action();
    } catch (const engine::NativeCallError& e) {
        log(what + " failed: " + e.what());
    }
}


void KelvraSDKDemo::onFirstFrame() {
    buttonWidth = engine::ImmediateGui::screenWidth() / 2;
    buttonHeight = engine::ImmediateGui::screenHeight() / 13;
    logScroll = {0, 0};
    buttonScroll = {0, 0};
    currentDemo() = Handle<KelvraSDKDemo>(this);

    if (KelvraSDK* sdk = KelvraSDK::instance()) {
        sdk->SetAttributionInfoListener([](const AttributionInfo* a) {
            demoLog("attribution: " + (a ? a->ToJson() : std::string("(none)")));
        });
        sdk->setInitSuccessDelegate([](const InitSuccessResult* r) {
            demoLog("init success [" + json(r) + "]");
            tryNative("autoLoginAsync", [] {
                KelvraSDKAccount::instance().autoLoginAsync(
                    true,
                    [](const AutoLoginResult* r) {
                        demoLog("auto login: " + json(r));
                        tryNative("UploadRoleLogin", [] {
                            if (KelvraSDK* s = KelvraSDK::instance())
                                s->UploadRoleLogin("demo-server", "Demo Server", "demo-role", "Demo Role");
                        });
                    },
                    [](const State* s) { demoLogState("auto login failed: ", s); });
            });
        });
        sdk->setAppJumpDelegate([](const ValueMap* map) {
            if (!map) return;
            // Masked by key: the value alone cannot say whether it is a secret.
            for (auto it = map->begin(); it != map->end(); ++it)
                demoLog("app jump " + maskSecrets(engine::JsonValues::write(engine::Value{{it.key(), it.value()}})));
        });
    } else {
        log("no SDK facade in the scene");
    }
    KelvraSDKAds& ads = KelvraSDKAdsHolder::ads();
    if (hasTestWeb) guarded("SetkelvraSDKWebAdListener", [&] { ads.SetkelvraSDKWebAdListener(&listeners().web); });
    ads.SetKelvraSDKAppOpenAdListener(&listeners().appOpen);
    ads.SetKelvraSDKRewardedVideoListener(&listeners().reward);
    ads.SetKelvraSDKInterstitialAdListener(&listeners().inter);
    ads.SetKelvraSDKBannerAdListener(&listeners().banner);
    ads.SetAdvertisingActiveListenter([](const std::string& text) {
        demoLog("ad activity " + text + ": showing an app-open ad");
        try {
            KelvraSDKAdsHolder::ads().ShowAppOpenWithTimeout(5);
        } catch (const engine::NativeCallError& e) {
            demoLog(std::string("ShowAppOpenWithTimeout failed: ") + e.what());
        }
    });
    KelvraSDKAccount& account = KelvraSDKAccount::instance();
    account.setIPurchaseItemsListener(&listeners().purchase);
    account.setTransactionStatusListener(
        [](const State* s) { demoLog("transaction status " + (s ? std::to_string(s->code) : std::string("?"))); });
    if (KelvraSDK* sdk = KelvraSDK::instance())
        sdk->getRemoteConfigAsync([](const OnlineConfigResult& r) {
            demoLog("remote config: " + engine::JsonRecord::write(r));
        });
}

void KelvraSDKDemo::onFrame() {
    const auto& touches = engine::ImmediateGui::touches();
    if (touches.empty() || touches[0].phase != engine::GuiTouch::Phase::Moved) return;
    const engine::GuiTouch& t = touches[0];
    const int h = engine::ImmediateGui::screenHeight();
    if (t.position.y < 3 * (h / 4)) {
        buttonScroll.y += t.deltaPosition.y;
    } else {
        logScroll.x -= t.deltaPosition.x;
        logScroll.y += t.deltaPosition.y;
    }
}

bool KelvraSDKDemo::button(const std::string& label) {
    const int y = nextButtonY_;
    lastButtonY_ = y;
    nextButtonY_ += buttonHeight + 10;
    lastButtons_.emplace_back(label, y);
    return engine::ImmediateGui::button(
        {0, static_cast<float>(y), static_cast<float>(buttonWidth), static_cast<float>(buttonHeight)}, label,
        buttonStyle_);
}

void KelvraSDKDemo::onGui() {
    if (!onFront) return;
    const int w = engine::ImmediateGui::screenWidth();
    const int h = engine::ImmediateGui::screenHeight();
    while (static_cast<int>(logLines.size()) > maxLogLines) logLines.erase(logLines.begin());

    engine::GuiStyle logStyle;
    logStyle.fontSize = 30;
    logStyle.wordWrap = true;
    buttonStyle_ = engine::GuiStyle{};
    buttonStyle_.fontSize = 28;
    buttonStyle_.wordWrap = true;
    buttonStyle_.centered = true;
    buttonStyle_.background = true;

    auto f = [](int v) { return static_cast<float>(v); };
    logScroll = engine::ImmediateGui::beginScrollView({5, 0, f(w - 5), f(h / 4)}, logScroll,
                                                      {0, 0, f(w - 10), 2000});
    std::string text;
    for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) text += *it + "\n";
    engine::ImmediateGui::label({5, 0, f(w - 15), f(h / 4)}, text, logStyle);
    engine::ImmediateGui::endScrollView();

    buttonScroll = engine::ImmediateGui::beginScrollView({0, f(h / 4 + 5), f(w), f(h - h / 4)}, buttonScroll,
                                                         {0, 0, f(w), f(buttonContentHeight)});
    lastButtons_.clear();
    nextButtonY_ = h / 4 + buttonHeight + 15;
    drawButtons();
    engine::ImmediateGui::endScrollView();
    buttonContentHeight = lastButtonY_ + 100;
}

void KelvraSDKDemo::drawButtons() {
    KelvraSDK* sdk = KelvraSDK::instance();
    KelvraSDKAds& ads = KelvraSDKAdsHolder::ads();
    KelvraSDKAccount& account = KelvraSDKAccount::instance();
    auto withSdk = [&](const std::string& what, auto&& action) {
        guarded(what, [&] {
            if (sdk) action(*sdk);
            else log(what + ": no SDK facade in the scene");
        });
    };
    auto stateLog = [](std::string prefix) { return [prefix](const State* s) { demoLogState(prefix, s); }; };

    if (button("Launch or open store")) {
        log("launching another app");
        withSdk("tryLaunchOrOpenAppStore", [&](KelvraSDK& s) {
            engine::Value data = engine::Value::object();
            data["source"] = "quorin";
            data["number"] = 123;
            data["decimal"] = 123.5;
            log("launch result " + std::to_string(s.tryLaunchOrOpenAppStore("com.quorin.other", "com.quorin.other.Main", data)));
        });
    }
    if (button("Consent parameters")) {
        log("reading the consent parameters");
        withSdk("GetUMPParameters", [&](KelvraSDK& s) {
            std::string error;
            std::optional<engine::Value> map = engine::JsonValues::read(s.GetUMPParameters().value_or(""), error);
            if (!map || !map->is_object()) return;
            for (const char* key : {"gdprApplies", "canRequestAds", "isConsentObtained", "isPrivacyOptionsRequired",
                                    "canShowAds", "canShowPersonalizedAds"}) {
                const auto it = map->find(key);
                const bool value = it != map->end() && it->is_boolean() && it->get<bool>();
                log(std::string(key) + " " + (value ? "true" : "false"));
            }
        });
    }
    if (button("Privacy options required?")) {
        log("asking whether privacy options are required");
        withSdk("IsPrivacyOptionsRequired",
                [&](KelvraSDK& s) { log(std::string("required: ") + (s.IsPrivacyOptionsRequired() ? "yes" : "no")); });
    }
    if (button("Show privacy options")) {
        log("showing the privacy options");
        withSdk("ShowPrivacyOptionsForm", [&](KelvraSDK& s) {
            s.ShowPrivacyOptionsForm([](const State* st) {
                if (st && st->code == 200) demoLog("privacy form done: " + std::to_string(st->code) + " " + st->msg);
                else demoLogState("privacy form failed: ", st);
            });
        });
    }
    if (button("Debug geography")) {
        log("setting the debug geography");
        withSdk("SetDebugGeography", [&](KelvraSDK& s) { s.SetDebugGeography(1); });
    }
    if (button("Custom event")) {
        log("sending a custom event");
        withSdk("logThirdEventWithCustomEvent", [&](KelvraSDK& s) {
            CustomEvent e;
            e.eventName = "demo_custom";
            e.partnerParameter = engine::Value{{"partner", "demo"}};
            e.revenue = engine::Value{{"revenue", 0.1}};
            s.logThirdEventWithCustomEvent(&e);
        });
    }
    if (hasTestWeb && button("Web ad ready?"))
        guarded("IsWebAdReady", [&] { log(std::string("web ad ready: ") + (ads.IsWebAdReady() ? "yes" : "no")); });
    if (hasTestWeb && button("Show web ad")) {
        log("showing the web ad");
        guarded("ShowUrl", [&] { ads.ShowUrl(); });
    }
    for (int i = 0; i < 2; ++i)
        if (button("App-open ad")) {
            log("showing an app-open ad");
            guarded("ShowAppOpenWithTimeout", [&] { ads.ShowAppOpenWithTimeout(5); });
        }
    for (const std::string& entry : {kDefaultText, std::string(kNamedAdEntry)}) {
        const std::string name = entry.empty() ? "default" : entry;
        if (button("Has reward (" + name + ")"))
            guarded("HasReward", [&] { log("reward ready: " + std::string(ads.HasReward(entry) ? "yes" : "no")); });
        if (button("Show reward (" + name + ")")) {
            log("showing a rewarded video");
            guarded("ShowReward", [&] { ads.ShowReward(entry); });
        }
    }
    for (const std::string& entry : {kDefaultText, std::string(kNamedAdEntry)}) {
        const std::string name = entry.empty() ? "default" : entry;
        if (button("Has interstitial (" + name + ")"))
            guarded("HasInterstitial",
                    [&] { log("interstitial ready: " + std::string(ads.HasInterstitial(entry) ? "yes" : "no")); });
        if (button("Show interstitial (" + name + ")")) {
            log("showing an interstitial");
            guarded("ShowInterstitial", [&] { ads.ShowInterstitial(entry); });
        }
    }
    if (button("Banner colour")) guarded("SetBannerBackgroundColor", [&] { ads.SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1); });
    const std::pair<const char*, BannerPosition> positions[] = {{"Banner top", BannerPosition::TOP},
                                                                {"Banner bottom", BannerPosition::BOTTOM},
                                                                {"Banner safe top", BannerPosition::SAFE_TOP},
                                                                {"Banner safe bottom", BannerPosition::SAFE_BOTTOM}};
    for (const auto& [label, pos] : positions)
        if (button(label)) guarded("ShowOrReShowBanner", [&, p = pos] { ads.ShowOrReShowBanner(p); });
    if (button("Hide banner")) guarded("HideBanner", [&] { ads.HideBanner(); });
    if (button("Remove banner")) guarded("RemoveBanner", [&] { ads.RemoveBanner(); });

    const std::pair<const char*, TextMap> events[] = {
        {"demo_start", TextMap{{"mode", "demo"}, {"level", "1"}}},
        {"demo_level", TextMap{{"level", "1"}, {"result", "win"}, {"time", "60"}}},
        {"demo_shop", TextMap{{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}, {"revenue", "0.1"}}},
        {"demo_ad", TextMap{{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}, {"e", "1"}, {"f", "1"}, {"g", "1"}}},
        {"demo_quest", TextMap{{"a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}, {"e", "1"}, {"f", "1"}}}};
    for (const auto& [name, params] : events)
        if (button(std::string("Event ") + name)) withSdk("Log", [&, n = name, p = &params](KelvraSDK& s) { s.Log(n, *p); });

    const std::pair<const char*, const char*> tagged[] = {{CustomEvent::kTagPurchase, "product"},
                                                          {CustomEvent::kTagSubscription, "product"},
                                                          {CustomEvent::kTagAdRevenue, "product"},
                                                          {CustomEvent::kTagRefund, "order"}};
    bool first = true;
    for (const auto& [tag, pairKey] : tagged) {
        if (button(std::string("Tagged event ") + tag)) {
            withSdk("logThirdEventWithCustomEvent", [&, t = tag, k = pairKey](KelvraSDK& s) {
                CustomEvent e;
                e.eventName = std::string("demo_") + t;
                e.eventTag = t;
                engine::Value logs = {{"currency", "USD"}, {CustomEvent::kLogNumberKey, "0.1"}};
                logs[k] = std::string(k) == "order" ? "demo-order" : "quorin.gems.small";
                if (first) logs["channel"] = "demo";
                e.logs = logs;
                s.logThirdEventWithCustomEvent(&e);
            });
        }
        first = false;
    }
    if (button("Remote parameters")) {
        log("reading the remote parameters");
        if (const auto* data = sdk ? sdk->getRemoteConfigSync() : nullptr)
            log("remote parameters: " + std::to_string(data->size()));
        else log("no remote parameters");
    }
    if (button("Pay success event")) {
        log("sending the pay-success event");
        withSdk("LogPaySuccess", [&](KelvraSDK& s) {
            s.LogPaySuccess("demo-store", "demo-transaction", "quorin.gems.small", std::chrono::system_clock::now(),
                            0.99, "$0.99", "USD");
        });
        std::string text, why;
        if (engine::ContentFiles::exists(kPayLogFile) && engine::ContentFiles::read(kPayLogFile, text, why))
            engine::Log::info(kTopic, text);
    }
    if (button("Attribution")) {
        const AttributionInfo* a = sdk ? sdk->GetAttributionInfo() : nullptr;
        log(a ? "attribution: " + a->ToJson() : "no attribution");
    }
    if (button("Loading status")) {
        guarded("GetLoadingStatusSummary", [&] {
            const TextMap summary = ads.GetLoadingStatusSummary();
            log(summary.empty() ? "no loading status" : "loading status: " + textMapJson(summary));
        });
    }
    if (button("Device facts")) {
        withSdk("GetStaticInfo", [&](KelvraSDK& s) {
            const std::optional<StaticInfo> info = s.GetStaticInfo();
            log(info ? "device: " + maskSecrets(info->toJson()) : "no device facts");
        });
    }
    if (button("Auto login"))
        guarded("autoLoginAsync", [&] {
            account.autoLoginAsync(true, [](const AutoLoginResult* r) { demoLog("auto login: " + json(r)); },
                                   stateLog("auto login failed: "));
        });
    if (button("Check login"))
        guarded("checkLoginAsync", [&] {
            account.checkLoginAsync([](const CheckLoginResult* r) { demoLog("check login: " + json(r)); },
                                    stateLog("check login failed: "));
        });
    const std::pair<const char*, LoginType> types[] = {{"device", LoginType::DEVICE},
                                                       {"facebook", LoginType::FACEBOOK},
                                                       {"system", KelvraSDKSystemLogin::GetLoginTypeWithSyste()}};
    for (const auto& [name, type] : types)
        if (button(std::string("Login ") + name))
            guarded("loginWithTypeAsync", [&, t = type] {
                account.loginWithTypeAsync(t, [](const LoginResult* r) { demoLog("login: " + json(r)); },
                                           stateLog("login failed: "));
            });
    for (const auto& [name, type] : types)
        if (button(std::string("Bind ") + name))
            guarded("bindWithTypeAsync", [&, t = type] {
                account.bindWithTypeAsync(t, [](const UserInfoResult* r) { demoLog("bind: " + json(r)); },
                                          stateLog("bind failed: "));
            });
    for (const auto& [name, type] : types)
        if (button(std::string("Unbind ") + name))
            guarded("unbindWithTypeAsync", [&, t = type] {
                account.unbindWithTypeAsync(t, [](const UserInfoResult* r) { demoLog("unbind: " + json(r)); },
                                            stateLog("unbind failed: "));
            });
    if (button("Account id and token"))
        guarded("getGameAccountId", [&] {
            log("account " + std::to_string(account.getGameAccountId()));
            const std::optional<std::string> token = account.getSessionToken();
            log("session token " + (token ? maskSecret(*token) : std::string("(none)")));
        });
    if (button("User info"))
        guarded("getUserInfoAsync", [&] {
            log("account " + std::to_string(account.getGameAccountId()));
            account.getUserInfoAsync([](const UserInfoResult* r) { demoLog("user info: " + json(r)); },
                                     stateLog("user info failed: "));
        });
    if (button("Logout")) guarded("Logout", [&] { account.Logout(); });
    if (button("Sign out"))
        guarded("SignOut", [&] {
            account.SignOut([](const SignOutResult* r) { demoLog("signed out: " + json(r)); },
                            stateLog("sign-out failed: "));
        });
    if (button("Bound transfer code"))
        guarded("GetBindTransferCode", [&] {
            account.GetBindTransferCode(
                [](const GetBindTransferCodeResult* r) { demoLog("bound transfer code: " + json(r)); },
                stateLog("bound transfer code failed: "));
        });
    if (button("Generate transfer code"))
        guarded("GenerateTransferCode", [&] {
            account.GenerateTransferCode(
                [](const GenerateTransferCodeResult* r) {
                    if (KelvraSDKDemo* d = currentDemo().get(); d && r) d->lastTransferCode = r->transferCode;
                    demoLog("transfer code " + (r ? maskSecret(r->transferCode) : std::string("(no record)")));
                },
                stateLog("transfer code failed: "));
        });
    if (button("Bind transfer code")) {
        if (!lastTransferCode) log("no transfer code generated yet");
        else
            guarded("BindTransferCode", [&] {
                account.BindTransferCode(*lastTransferCode,
                                         [](const BindTransferCodeResult* r) { demoLog("bound: " + json(r)); },
                                         stateLog("bind transfer code failed: "));
            });
    }
    if (button("Bind transfer code and log in again")) {
        if (!lastTransferCode) log("no transfer code generated yet");
        else
            guarded("BindTransferCodeAndReLogin", [&] {
                account.BindTransferCodeAndReLogin(*lastTransferCode,
                                                   [](const LoginResult* r) { demoLog("logged in again: " + json(r)); },
                                                   stateLog("re-login failed: "));
            });
    }
    if (button("Shop items"))
        guarded("getShopItemsAsync", [&] {
            account.getShopItemsAsync(
                [](const ShopItemResult* r) {
                    demoLog("shop items: " + json(r));
                    if (KelvraSDKDemo* d = currentDemo().get(); d && r) d->lastShopItems = *r;
                },
                stateLog("shop items failed: "));
        });
    if (button("Shop items now"))
        guarded("getShopItems", [&] {
            std::optional<ShopItemResult> r = account.getShopItems();
            if (!r) return log("no shop items");
            log("shop items: " + engine::JsonRecord::write(*r));
            lastShopItems = std::move(r);
        });
    if (lastShopItems) {
        const std::vector<ShopItem> items = lastShopItems->items;
        for (const ShopItem& item : items) {
            if (!button("Buy " + item.itemId + " / " + item.formattedPrice)) continue;
            guarded("startPayment", [&] {
                const std::string order = newOrderId();
                const TextMap extra = {{"source", "demo"}};
                auto paid = [](const StartPaymentResult* r) {
                    demoLog("payment started, order " + (r ? maskSecret(std::to_string(r->gameOrderId)) : std::string("?")));
                };
                account.startPaymentWithEnvIdAndExtraInfo(item.itemId, order, kDefaultText, extra, paid,
                                                          stateLog("payment failed: "));
                account.startPaymentWithExtraInfo(item.itemId, order, extra, paid, stateLog("payment failed: "));
            });
        }
    }
    if (button("One-step payment"))
        guarded("oneStepPay", [&] {
            account.oneStepPay(
                "quorin.gems.small", kDefaultText,
                [](const StartPaymentResult* r) {
                    demoLog("one-step order " + (r ? maskSecret(std::to_string(r->gameOrderId)) : std::string("?")));
                },
                stateLog("one-step payment failed: "));
        });
    if (button("Subscriptions"))
        guarded("querySubscriptionAsync", [&] {
            account.querySubscriptionAsync([](const SubscriptionData* r) { demoLog("subscriptions: " + json(r)); },
                                           stateLog("subscriptions failed: "));
        });
    if (button("One-time items"))
        guarded("queryOneTimeItemAsync", [&] {
            account.queryOneTimeItemAsync([](const OneTimeItemList* r) { demoLog("one-time items: " + json(r)); },
                                          stateLog("one-time items failed: "));
        });
    if (button("Restore purchases")) {
        log("restoring purchases");
        guarded("restorePurchases", [&] { account.restorePurchases(); });
    }
    if (button("Restore purchases with callback")) {
        log("restoring purchases with a callback");
        guarded("restorePurchasesWithCallback", [&] {
            // What comes back may be a store receipt: only its length is logged.
            account.restorePurchasesWithCallback([](const std::string& t) { demoLog("restored: " + maskSecret(t)); },
                                                 [](const std::string& t) { demoLog("restore failed: " + maskSecret(t)); });
        });
    }
    if (button("Share a link")) {
        log("sharing a link");
        withSdk("shareFacebook", [&](KelvraSDK& s) {
            s.shareFacebook(std::string("https://quorin.example/share"), std::nullopt,
                            [](const std::string&) { demoLog("shared"); }, stateLog("share failed: "));
        });
    }
    if (button("Share a picture")) {
        const std::vector<std::uint8_t> picture = decodeBase64(kSharePicture);
        log("picture of " + std::to_string(picture.size()) + " bytes from " +
            std::to_string(std::string(kSharePicture).size()) + " Base64 characters");
        withSdk("shareFacebook", [&](KelvraSDK& s) {
            s.shareFacebook(std::nullopt, picture, [](const std::string&) { demoLog("shared"); },
                            stateLog("share failed: "));
        });
    }
}

}  // namespace KelvraSDKNS

/*
 * Delivers named messages to the callback object, as the native side does, and watches which
 * listener or delegate hears of them. There are two routes: ad events call their listener within
 * the delivery, while account, purchase and attribution results wait in the main thread queue
 * until it is drained or the engine steps. A malformed message logs one line and calls nothing.
 * The ads, account and attribution objects are shared between tests, so listeners are detached and
 * stored records removed afterwards.
 */
#include "KelvraSDK/bridge/KelvraSDKCallback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/MainThreadQueue.h"
#include "Engine/NativeMessages.h"
#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "KelvraSDK/base/KelvraSDKSecrets.h"
#include "KelvraSDK/bridge/KelvraSDK.h"
#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"
#include "tests/Engine/LogCapture.h"

namespace KelvraSDKNS {

using engine::SceneObject;

namespace {

constexpr double kFrame = 1.0 / 60;

// Each callback becomes one text in a single list, so one comparison checks the order, the ids and
// the contents together.
struct Rewarded final : KelvraSDKRewardedVideoListener {
    std::vector<std::string> got;
    void onRewardedVideoAdPlayStart(const std::string& u, const CallbackInfo&) override { got.push_back("start " + u); }
    // The code of a play failure is a text, while that of a load failure below is a number. The
    // two must not be swapped when a message is read.
    void onRewardedVideoAdPlayFail(const std::string& u, const std::string& code, const std::string& m) override {
        got.push_back("fail " + u + " " + code + " " + m);
    }
    void onRewardedVideoAdPlayClosed(const std::string& u, const CallbackInfo&) override { got.push_back("closed " + u); }
    void onRewardedVideoAdPlayClicked(const std::string& u, const CallbackInfo&) override { got.push_back("click " + u); }
    void onRewardedVideoAdLoaded(const std::string& u, const CallbackInfo&) override { got.push_back("loaded " + u); }
    void onRewardedVideoAdLoadFailed(const std::string& u, std::int32_t code, const std::string& m) override {
        got.push_back("loadfail " + u + " " + std::to_string(code) + " " + m);
    }
    void onReward(const std::string& u, const CallbackInfo& i) override {
        // std::to_string writes six decimals, so a revenue of 0.5 is recorded as 0.500000.
        got.push_back("reward " + u + " " + std::to_string(i.GetRevenue()));
    }
};

// Only the timeout is recorded; the other callbacks leave no trace, so a test cannot tell from
// this list whether they ran.
struct AppOpen final : KelvraSDKAppOpenAdListener {
    std::vector<std::string> got;
    void onAppOpenAdTimeout(const std::string& u) override { got.push_back("timeout " + u); }
    void onAppOpenAdShow(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdClose(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdClick(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdLoaded(const std::string&, const CallbackInfo&) override {}
    void onAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}
};

struct Web final : KelvraSDKWebAdListener {
    std::vector<std::string> got;
    void onWebAdLoaded() override { got.push_back("loaded"); }
    void onWebAdLoadFailed(const std::string& m) override { got.push_back("loadfail " + m); }
    void onWebAdClose() override {}
    void onWebAdPlayStart() override {}
    void onWebAdPlayFailed(const std::string&) override {}
    void onWebAdReward(const std::string&) override {}
};

struct Purchases final : PurchaseItemsListener {
    std::vector<std::size_t> batches;
    // A null record is noted as 99, which keeps it apart from a record with an empty list, noted
    // as 0.
    void getPurchaseItems(const PurchaseItems* p) override { batches.push_back(p ? p->unconsumeItems.size() : 99); }
    void getOneTimeItems(const OneTimeItemList*) override {}
    void getSubscriptionItems(const SubscriptionData*) override {}
};

struct CallbackTest : ::testing::Test {
    void SetUp() override {
        // The queue is static and may still hold results from an earlier test, which would
        // otherwise run in this one.
        engine::MainThreadQueue::clear();
        native = KelvraSDKNativeStandIn::install();
        holder = SceneObject::create("SDK");
        // Messages find their receiver by object name, so this name has to equal the one deliver
        // uses.
        receiverObject = SceneObject::create(kCallbackObjectName, holder.get());
        receiverObject->addComponent<KelvraSDKCallback>();
        ads.SetKelvraSDKRewardedVideoListener(&rewarded);
        ads.SetKelvraSDKAppOpenAdListener(&appOpen);
        account.setIPurchaseItemsListener(&purchases);
    }
    void TearDown() override {
        // The listeners live in the fixture or in a test body, while the ads and account objects
        // outlive both. Without this they would keep pointers to destroyed listeners.
        ads.SetKelvraSDKRewardedVideoListener(nullptr);
        ads.SetKelvraSDKAppOpenAdListener(nullptr);
        ads.SetkelvraSDKWebAdListener(nullptr);
        account.setIPurchaseItemsListener(nullptr);
        KelvraSDKNativeStandIn::uninstall();
        // Results queued but never drained are dropped, so they cannot run against a later test's
        // listeners.
        engine::MainThreadQueue::clear();
    }
    // The result says only whether the message name is known. A known name with an unreadable text
    // still gives true.
    static bool deliver(const std::string& name, const std::string& text) {
        return engine::NativeMessages::deliver(kCallbackObjectName, name, text);
    }
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    engine::Handle<SceneObject> holder, receiverObject;
    KelvraSDKAds& ads = KelvraSDKAdsHolder::ads();
    KelvraSDKAccount& account = KelvraSDKAccount::instance();
    Rewarded rewarded;
    AppOpen appOpen;
    Purchases purchases;
    engine::test::LogCapture log{false};
};

}  // namespace

// This number has to change together with the set of entry points, so one that is dropped by
// accident shows up here.
TEST_F(CallbackTest, HasEveryEntryPoint) { EXPECT_EQ(KelvraSDKCallback::entryPointCount(), 76u); }

TEST_F(CallbackTest, AdEventsReachTheirListenerWithinTheDelivery) {
    // A play failure uses the keys code and message, while the load failure below uses errorCode
    // and errorMsg.
    deliver("onRewardedVideoAdPlayFail", R"({"unitId":"r","code":"E7","message":"m"})");
    deliver("onRewardedVideoAdLoadFailed", R"({"unitId":"r","errorCode":3,"errorMsg":"none"})");
    deliver("onReward", R"({"unitId":"r","callbackInfo":{"revenue":0.5}})");
    deliver("onReward", "");  // an empty text calls nothing on this path
    deliver("onAppOpenAdTimeout", R"({"unitId":"o","callbackInfo":{}})");
    EXPECT_EQ(rewarded.got, (std::vector<std::string>{"fail r E7 m", "loadfail r 3 none", "reward r 0.500000"}));
    EXPECT_EQ(appOpen.got, std::vector<std::string>{"timeout o"});

    ads.SetKelvraSDKRewardedVideoListener(nullptr);
    // With no listener set the message still counts as delivered, and the recorded list stays at
    // three.
    EXPECT_TRUE(deliver("onReward", R"({"unitId":"r"})"));
    EXPECT_EQ(rewarded.got.size(), 3u);

    Web web;
    ads.SetkelvraSDKWebAdListener(&web);
    deliver("onWebAdLoaded", "ignored text");
    // This text is handed on as it stands and not read as JSON.
    deliver("onWebAdLoadFailed", "no fill");
    EXPECT_EQ(web.got, (std::vector<std::string>{"loaded", "loadfail no fill"}));
    // None of the deliveries above is an error, not even the reward that found no listener.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CallbackTest, QueuedResultsRunAfterTheDeliveryInOrder) {
    deliver("getPurchaseItems", R"({"unconsumeItems":[{"gameOrderId":1},{"gameOrderId":2},{"gameOrderId":3}]})");
    // The result is waiting in the queue; only the drain below hands it to the listener.
    EXPECT_TRUE(purchases.batches.empty());
    engine::MainThreadQueue::drain();
    // The 3 is the number of items in a single batch, not three calls.
    EXPECT_EQ(purchases.batches, std::vector<std::size_t>{3});

    std::vector<std::int64_t> orders;
    // A null record is noted as -1, so the list shows that the delegate ran without one.
    account.startPaymentSuccess = [&](const StartPaymentResult* r) { orders.push_back(r ? r->gameOrderId : -1); };
    deliver("startPaymentSuccess", R"({"gameOrderId":41})");
    deliver("startPaymentSuccess", R"({"gameOrderId":42})");
    deliver("startPaymentSuccess", "");  // the queued path hands on no record
    engine::MainThreadQueue::drain();
    // Each message keeps its own place in the queue, so a later result does not replace an earlier
    // one of the same name.
    EXPECT_EQ(orders, (std::vector<std::int64_t>{41, 42, -1}));

    account.autoLoginFail = nullptr;  // as before any automatic login
    deliver("autoLoginFail", R"({"code":5,"msg":"offline"})");
    // A queued result whose delegate is unset has to be passed over, since calling an empty
    // std::function throws.
    EXPECT_NO_THROW(engine::MainThreadQueue::drain());
}

TEST_F(CallbackTest, MalformedMessagesAreReportedAndCallNothing) {
    int calls = 0;
    account.startPaymentSuccess = [&](const StartPaymentResult*) { ++calls; };
    account.shopItemsSuccess = [&](const ShopItemResult*) { ++calls; };
    struct Case {
        const char* name;
        std::string text;
        bool known;
    };
    // Joins n copies with commas, so three copies of "a" give "a,a,a".
    auto repeated = [](const std::string& item, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
        return out;
    };
    // Builds an object with n different keys: for 2 it gives {"k0":1,"k1":1}. The opening brace
    // comes with the first key, so n must be at least 1.
    auto manyKeys = [](std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += (i ? ",\"k" : "{\"k") + std::to_string(i) + "\":1";
        return out + "}";
    };
    // Values are not converted to fit: an order id given as the text "12" is refused, as is 1.5
    // for a whole-number code. A text of spaces is malformed too. Names match by exact case, so
    // "startpaymentsuccess" is unknown.
    const Case cases[] = {
        // Above the limits: refused whole, before anything walks them.
        {"onReward", R"({"unitId":"r","x":")" + std::string(3 << 20, 'x') + R"("})", true},
        {"getPurchaseItems",
         R"({"unconsumeItems":[)" + repeated(R"({"gameOrderId":1})", KelvraSDKCallback::kMaxListItems + 1) + "]}", true},
        {"onAppJumpCallback", manyKeys(KelvraSDKCallback::kMaxListItems + 1), true},
        {"startPaymentSuccess", "{not json", true},
        {"startPaymentSuccess", "   ", true},
        {"startPaymentSuccess", R"({"gameOrderId":"12"})", true},
        {"getShopItemsAsyncSuccess", R"({"items":[{"itemId":5}]})", true},
        {"getPurchaseItems", R"([1,2])", true},
        {"onReward", R"({"unitId":7})", true},
        {"onRewardedVideoAdLoadFailed", R"({"errorCode":1.5})", true},
        {"onRewardedVideoAdPlayFail", R"({"code":3})", true},
        {"startpaymentsuccess", R"({"gameOrderId":1})", false},
        {"noSuchMessage", "{}", false},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        EXPECT_EQ(deliver(c.name, c.text), c.known) << c.name;
        // Draining before the count covers both routes: a queued message must not add a second
        // line or call a delegate later.
        engine::MainThreadQueue::drain();
        // One line per message means a bad text is neither passed over in silence nor reported
        // twice. The excerpt keeps a failure readable, as one of the texts is over 3 MiB long.
        EXPECT_EQ(log.lines.size(), 1u) << c.name << " " << c.text.substr(0, 80);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(rewarded.got.empty());
    EXPECT_TRUE(purchases.batches.empty());

    // At the limit: still read.
    deliver("getPurchaseItems",
            R"({"unconsumeItems":[)" + repeated(R"({"gameOrderId":1})", KelvraSDKCallback::kMaxListItems) + "]}");
    engine::MainThreadQueue::drain();
    // The limit is inclusive: exactly kMaxListItems items are read as one batch, and one more
    // refuses the whole message.
    EXPECT_EQ(purchases.batches, std::vector<std::size_t>{KelvraSDKCallback::kMaxListItems});
}

// With the debug log on, nothing the receiver logs holds a secret, whatever the text's shape.
TEST_F(CallbackTest, LoggedMessagesHoldNoSecretWhateverTheirShape) {
    std::vector<std::string> lines;
    engine::Log::setEnabled(true);
    // The topic is kept along with the message, so a secret in either of them is found.
    engine::Log::setSink([&lines](engine::Log::Level, std::string_view topic, std::string_view message) {
        lines.push_back(std::string(topic) + ": " + std::string(message));
    });
    const std::string secret = "tok-5eCr3t";
    // The secret comes as bare text, as a JSON string, under a key of a valid object, and in an
    // object that breaks off. Masking that relied on a successful parse would miss the first and
    // the last.
    const std::string texts[] = {"raw " + secret, "\"" + secret + "\"", R"({"unitId":"u","sessionToken":")" + secret + "\"}",
                                 "{\"broken\": \"" + secret};
    for (const char* name : {"onReward", "onInterstitialAdShow", "onAppOpenAdPlayFail", "onlineConfigComplete",
                             "sdkInitSuccess", "setAttributionInfo", "onAppJumpCallback", "onWebAdReward", "onAdActive"})
        for (const std::string& text : texts) {
            deliver(name, text);
            engine::MainThreadQueue::drain();
        }
    // This guards against an empty pass: if logging were off, the search below would have nothing
    // to look through and would succeed.
    EXPECT_GT(lines.size(), 9u);
    for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // One of the names above is setAttributionInfo, which can store a record, so the key is
    // removed for later tests.
    engine::PrefStore::deleteKey(AttributionStore::kPrefKey);
}

TEST_F(CallbackTest, AttributionIsStoredOnlyWhenReadable) {
    // The record is held both in memory and in the preferences, so both are cleared for a known
    // start.
    AttributionStore::GetInstance().resetForTest();
    engine::PrefStore::deleteKey(AttributionStore::kPrefKey);
    deliver("setAttributionInfo", "");
    engine::MainThreadQueue::drain();
    EXPECT_FALSE(engine::PrefStore::hasKey(AttributionStore::kPrefKey));
    EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo(), nullptr);

    deliver("setAttributionInfo", R"({"network":"paid","campaign":"c"})");
    engine::MainThreadQueue::drain();
    // This asserts because the next line dereferences the pointer.
    ASSERT_NE(AttributionStore::GetInstance().GetAttributionInfo(), nullptr);
    EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->campaign, "c");
    // The stored text is kept so that the unreadable message below can be shown to leave it
    // unchanged.
    const std::string good = engine::PrefStore::getString(AttributionStore::kPrefKey);

    deliver("setAttributionInfo", R"({"network":3})");
    engine::MainThreadQueue::drain();
    EXPECT_EQ(engine::PrefStore::getString(AttributionStore::kPrefKey), good);  // the good record stays
    EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->network, "paid");
    // Only the message with the wrongly typed network logs a line; the two before it add none.
    EXPECT_EQ(log.lines.size(), 1u);
    engine::PrefStore::deleteKey(AttributionStore::kPrefKey);
    AttributionStore::GetInstance().resetForTest();
}

TEST_F(CallbackTest, EndToEndThroughTheStandInNativeSide) {
    native->answerLikeADevice();
    auto* sdk = holder->addComponent<KelvraSDK>();
    sdk->configText = std::string(R"({"appId":"quorin"})");
    bool initialized = false;
    // The configuration and the delegate are both in place before the first frame runs, so the
    // start-up in the three frames below can use them.
    sdk->setInitSuccessDelegate([&](const InitSuccessResult* r) { initialized = r && r->isSuccess; });
    engine::Runtime::stepFrames(3, kFrame);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(sdk->isInitialized());

    std::string loginType;
    account.autoLoginAsync(true, [&](const AutoLoginResult* r) { loginType = r->loginType; }, {});
    std::vector<std::int64_t> paid;
    account.startPayment("quorin.noads", "order-1", [&](const StartPaymentResult* r) { paid.push_back(r->gameOrderId); },
                         {});
    ads.ShowReward(kDefaultText);
    EXPECT_TRUE(rewarded.got.empty());  // answers come as messages, later
    // No drain is called here: stepping the engine is what brings the answers to the delegates and
    // listeners.
    engine::Runtime::stepFrames(2, kFrame);
    EXPECT_EQ(loginType, "DEVICE");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(purchases.batches, std::vector<std::size_t>{1});
    // The reward has to arrive between the start and the close, and its revenue of 0.01 is written
    // with six decimals.
    EXPECT_EQ(rewarded.got, (std::vector<std::string>{"start reward", "reward reward 0.010000", "closed reward"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST(SecretsTest, SecretValuesAreMaskedInLoggedJson) {
    const std::string masked =
        maskSecrets(R"({"gameAccountId":7,"sessionToken":"abc123","nested":{"transferCode":"XYZ"},"msg":"ok"})");
    EXPECT_EQ(masked.find("abc123"), std::string::npos);
    // The transfer code sits one level down, so masking has to go into nested objects.
    EXPECT_EQ(masked.find("XYZ"), std::string::npos);
    // Values under other keys stay readable, which keeps the logged text useful.
    EXPECT_NE(masked.find("\"msg\":\"ok\""), std::string::npos);
    // Text that is not JSON has no keys to judge by, so its content must not appear in the result.
    EXPECT_EQ(maskSecrets("raw receipt").find("receipt"), std::string::npos);
}

}  // namespace KelvraSDKNS

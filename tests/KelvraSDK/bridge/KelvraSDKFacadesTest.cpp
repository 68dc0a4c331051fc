#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KelvraSDK/bridge/KelvraSDKAccount.h"
#include "KelvraSDK/bridge/KelvraSDKAds.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"

namespace KelvraSDKNS {

using engine::NativeValue;

namespace {

// std::get throws when the value holds another type, so a wrongly typed argument fails the test
// instead of passing as empty text.
std::string text(const NativeValue& v) { return std::get<std::string>(v); }

struct FacadeTest : ::testing::Test {
    void SetUp() override { native = KelvraSDKNativeStandIn::install(); }
    void TearDown() override { KelvraSDKNativeStandIn::uninstall(); }
    std::shared_ptr<KelvraSDKNativeStandIn> native;
    KelvraSDKAds& ads = KelvraSDKAdsHolder::ads();
    KelvraSDKAccount& account = KelvraSDKAccount::instance();
};

// Only its address matters: the test checks that the facade stores and returns this pointer.
struct NullWebListener final : KelvraSDKWebAdListener {
    void onWebAdLoaded() override {}
    void onWebAdLoadFailed(const std::string&) override {}
    void onWebAdClose() override {}
    void onWebAdPlayStart() override {}
    void onWebAdPlayFailed(const std::string&) override {}
    void onWebAdReward(const std::string&) override {}
};

}  // namespace

TEST_F(FacadeTest, AdsForwardWithTheDefaultEntryAndOnlyTheWebSetterCallsNative) {
    native->reply("HasReward", true);
    native->reply("HasInterstitial", false);
    EXPECT_TRUE(ads.HasReward());
    EXPECT_FALSE(ads.HasInterstitial());
    // The call without an argument still sends an entry name, the default text, so the native side
    // receives one argument in either case.
    EXPECT_EQ(text(native->callsOf("HasReward").at(0).args.at(0)), kDefaultText);
    EXPECT_EQ(text(native->callsOf("HasInterstitial").at(0).args.at(0)), kDefaultText);
    ads.ShowOrReShowBanner(BannerPosition::SAFE_BOTTOM);
    // The enum travels as a 32-bit integer; SAFE_BOTTOM is sent as 3.
    EXPECT_EQ(std::get<std::int32_t>(native->callsOf("ShowOrReShowBanner").at(0).args.at(0)), 3);

    // Forgets the calls above, so that the empty list below speaks for the two setters alone.
    native->clearCalls();
    NullWebListener web;
    ads.SetKelvraSDKRewardedVideoListener(nullptr);
    ads.SetKelvraSDKAppOpenAdListener(nullptr);
    EXPECT_TRUE(native->calls().empty());
    ads.SetkelvraSDKWebAdListener(&web);
    // Setting the same listener again is not filtered out: each call reaches the native side,
    // hence two records.
    ads.SetkelvraSDKWebAdListener(&web);
    EXPECT_EQ(native->callsOf("SetWebAdListener").size(), 2u);
    EXPECT_EQ(ads.getKelvraSDKWebAdListener(), &web);
    // The listener is a local object and the facade lives on, so the pointer must be cleared
    // before this test ends.
    ads.SetkelvraSDKWebAdListener(nullptr);

    // With a null platform the call is dropped quietly instead of throwing.
    KelvraSDKAds noPlatform(nullptr);
    EXPECT_NO_THROW(noPlatform.ShowAppOpenWithTimeout(5));
}

TEST_F(FacadeTest, PaymentOrderTextJoinsTheEnvironmentOnlyWhenGiven) {
    // An empty environment counts as not given here, so the order text stays "c1" with no
    // separator in front.
    account.startPaymentWithEnvId("item", "c1", std::string(""), {}, {});
    account.startPaymentWithEnvId("item", "c2", std::string("env"), {}, {});
    account.startPayment("item", "c3", {}, {});
    account.startPaymentWithExtraInfo("item", "c4", TextMap{{"k", "v"}}, {}, {});
    account.oneStepPayWithEnvId("item", "c5", std::nullopt, {}, {});
    account.oneStepPayWithEnvId("item", "c6", std::string("env"), {}, {});
    auto pays = native->callsOf("startPayment");
    ASSERT_EQ(pays.size(), 4u);
    EXPECT_EQ(text(pays[0].args.at(1)), "c1");
    EXPECT_EQ(text(pays[1].args.at(1)), std::string("env") + KelvraSDKAccount::kOrderSeparator + "c2");
    // Without extra information an empty JSON object is sent, which keeps the argument count at
    // three.
    EXPECT_EQ(text(pays[2].args.at(2)), "{}");
    EXPECT_EQ(text(pays[3].args.at(2)), R"({"k":"v"})");
    for (const auto& p : pays) EXPECT_EQ(p.args.size(), 3u);  // the two-argument form is never used
    auto oneStep = native->callsOf("oneStepPay");
    // One-step payment differs from startPaymentWithEnvId: the separator is sent even without an
    // environment, so the text is the separator followed by "c5".
    EXPECT_EQ(text(oneStep.at(0).args.at(1)), std::string(KelvraSDKAccount::kOrderSeparator) + "c5");
    EXPECT_EQ(text(oneStep.at(1).args.at(1)), std::string("env") + KelvraSDKAccount::kOrderSeparator + "c6");
}

TEST_F(FacadeTest, EachCallReplacesItsPairBeforeThePlatformCallEvenWhenThatFails) {
    std::vector<std::string> got;
    account.getShopItemsAsync([&](const ShopItemResult*) { got.push_back("first"); }, {});
    account.getShopItemsAsync([&](const ShopItemResult*) { got.push_back("second"); }, {});
    // The answer carries no request id, so only the pair stored last can receive it, and "first"
    // is never called.
    account.shopItemsSuccess(nullptr);
    EXPECT_EQ(got, std::vector<std::string>{"second"});

    // The callbacks are stored before the native call is made, so they stay in place although the
    // call throws.
    native->fail("autoLoginAsync", "native error");
    EXPECT_THROW(account.autoLoginAsync(true, [&](const AutoLoginResult*) { got.push_back("login"); }, {}),
                 engine::NativeCallError);
    ASSERT_TRUE(account.autoLoginSuccess);
    // No native call of this name is made; the pair is only stored, and restoreSuccess then hands
    // its text to it.
    account.restorePurchasesWithCallback([&](const std::string& t) { got.push_back(t); }, {});
    EXPECT_TRUE(native->callsOf("restorePurchasesWithCallback").empty());
    account.restoreSuccess("receipt");
    EXPECT_EQ(got.back(), "receipt");
}

}  // namespace KelvraSDKNS

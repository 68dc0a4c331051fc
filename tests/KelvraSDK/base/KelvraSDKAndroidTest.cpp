#include "KelvraSDK/base/KelvraSDKAndroid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KelvraSDK/base/KelvraSDKPlatformHolder.h"
#include "KelvraSDK/bridge/KelvraSDKNativeStandIn.h"

namespace KelvraSDKNS {

using engine::NativeValue;

namespace {

// std::get throws when the value holds another type, so each use also proves that the argument
// went out as a string.
std::string text(const NativeValue& v) { return std::get<std::string>(v); }

struct PlatformTest : ::testing::Test {
    void SetUp() override { native = KelvraSDKNativeStandIn::install(); }
    void TearDown() override { KelvraSDKNativeStandIn::uninstall(); }
    KelvraSDKPlatform& platform = KelvraSDKPlatformHolder::platform();
    std::shared_ptr<KelvraSDKNativeStandIn> native;
};

}  // namespace

TEST(PlatformOffDeviceTest, EveryCallFailsToTheCallerWithoutOtherEffect) {
    KelvraSDKPlatform& platform = KelvraSDKPlatformHolder::platform();
    EXPECT_THROW(platform.HasReward(""), engine::NativeCallError);
    EXPECT_THROW(platform.initWithConfig("{}"), engine::NativeCallError);
    EXPECT_THROW(platform.getShopItems(), engine::NativeCallError);
    EXPECT_NO_THROW(platform.restorePurchases());  // never reaches the native side
    CustomEvent* none = nullptr;
    EXPECT_NO_THROW(platform.logThirdEventWithCustomEvent(none));
}

TEST_F(PlatformTest, InitHandsOverTheActivityThenTheConfiguration) {
    platform.initWithConfig("config text");
    auto calls = native->calls();
    // This asserts instead of expecting, because the indexing below would run past the end with
    // fewer calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, KelvraSDKAndroid::kSetActivityMethod);
    EXPECT_TRUE(std::holds_alternative<engine::NativeObject>(calls[0].args.at(0)));
    EXPECT_EQ(calls[1].method, "initWithConfig");
    EXPECT_EQ(text(calls[1].args.at(0)), "config text");
}

TEST_F(PlatformTest, LaunchReplyParsesAsAWhole32BitNumberElseMinusOne) {
    struct Case {
        NativeValue reply;
        std::int32_t expected;
    };
    // Outer spaces, group commas and a currency sign drop out, and brackets or a trailing minus
    // negate, so "(7)" and "7-" both give -7. A fraction passes only when it is zero: "4.0" gives
    // 4 but "4.5" gives -1. 2147483648 is one above the 32-bit maximum and fails, while
    // -2147483648 just fits. Because -1 marks failure, a caller cannot tell it from a reply of -1.
    const Case cases[] = {
        {std::string(" 42 "), 42},     {std::string("(7)"), -7},       {std::string("7-"), -7},
        {std::string("1,000"), 1000},  {std::string("4.0"), 4},        {std::string("1e2"), 100},
        {std::string("\xC2\xA4" "5"), 5}, {std::string("abc"), -1},    {std::string("2147483648"), -1},
        {std::string("4.5"), -1},      {NativeValue(), -1},            {std::string("-2147483648"), INT32_MIN},
    };
    for (const Case& c : cases) {
        native->reply("tryLaunchOrOpenAppStore", c.reply);
        EXPECT_EQ(platform.tryLaunchOrOpenAppStore("pkg", "cls", engine::Value{{"k", 123}}), c.expected);
    }
    // Each round sends the same arguments, so the first recorded call stands for them all.
    EXPECT_EQ(text(native->callsOf("tryLaunchOrOpenAppStore").at(0).args.at(2)), R"({"k":123})");
}

TEST_F(PlatformTest, ArgumentsGoOutEncodedAsTheNativeSideExpects) {
    platform.Log("start", std::nullopt);
    platform.logThirdEvent("buy", TextMap{{"sku", "a"}, {"none", std::nullopt}});
    platform.startPayment("item", "order", std::nullopt);
    platform.consumeItem(9876543210123LL);
    platform.consumeItem(-5);
    platform.loginWithTypeAsync(LoginType::GOOGLE_PLAY);
    platform.ShowOrReShowBanner(BannerPosition::BOTTOM);
    platform.ShowAppOpenWithTimeout(5);
    platform.restorePurchasesWithCallback();
    // An absent parameter map is written as null here, whereas startPayment below turns its absent
    // last argument into an empty object.
    EXPECT_EQ(text(native->callsOf("Log").at(0).args.at(0)), R"({"eventName":"start","params":null})");
    EXPECT_EQ(text(native->callsOf("logThirdEvent").at(0).args.at(0)),
              R"({"eventName":"buy","params":{"sku":"a","none":null}})");
    EXPECT_EQ(text(native->callsOf("startPayment").at(0).args.at(2)), "{}");
    // Order ids travel as decimal text, which keeps all digits of a value too large for 32 bits.
    EXPECT_EQ(text(native->callsOf("consumeItem").at(0).args.at(0)), "9876543210123");
    EXPECT_EQ(text(native->callsOf("consumeItem").at(1).args.at(0)), "-5");
    // The login type goes out as its name, but the banner position below goes out as a number.
    EXPECT_EQ(text(native->callsOf("loginWithTypeAsync").at(0).args.at(0)), "GOOGLE_PLAY");
    EXPECT_EQ(std::get<std::int32_t>(native->callsOf("ShowOrReShowBanner").at(0).args.at(0)), 1);
    // The whole number 5 has to arrive as a float, since std::get would throw on an integer.
    EXPECT_EQ(std::get<float>(native->callsOf("ShowAppOpenWithTimeout").at(0).args.at(0)), 5.f);
    // Nothing is recorded because this call never reaches the native side.
    EXPECT_TRUE(native->callsOf("restorePurchasesWithCallback").empty());
}

TEST_F(PlatformTest, RepliesAreReadOrReportedToTheCaller) {
    native->reply("getShopItems", std::string(""));
    EXPECT_FALSE(platform.getShopItems());
    native->reply("getShopItems", std::string(R"({"items":[{"itemId":"a","formattedPrice":"$1"}]})"));
    ASSERT_TRUE(platform.getShopItems());
    // A scripted reply stays in force until it is replaced, so asking again gives the same items.
    EXPECT_EQ(platform.getShopItems()->items.at(0).formattedPrice, "$1");
    // A list key holding a number is an error for the caller, not an empty shop.
    native->reply("getShopItems", std::string(R"({"items":3})"));
    EXPECT_THROW(platform.getShopItems(), engine::NativeCallError);

    native->reply("GetLoadingStatusSummary", std::string(R"({"reward":"ready","inter":null})"));
    TextMap summary = platform.GetLoadingStatusSummary();
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].second, "ready");
    // A null keeps its key in the summary with no text, so the entry still counts towards the two.
    EXPECT_FALSE(summary[1].second);
    // No reply at all reads as an empty summary, but a reply with a wrongly typed value throws.
    native->reply("GetLoadingStatusSummary", NativeValue());
    EXPECT_TRUE(platform.GetLoadingStatusSummary().empty());
    native->reply("GetLoadingStatusSummary", std::string(R"({"reward":1})"));
    EXPECT_THROW(platform.GetLoadingStatusSummary(), engine::NativeCallError);

    native->reply("getGameAccountId", std::string("-9223372036854775808"));
    EXPECT_EQ(platform.getGameAccountId(), INT64_MIN);
    // The last text is one above the 64-bit maximum. Unlike the launch reply, the account id has
    // no fallback number, so a missing, malformed or overflowing reply throws.
    for (NativeValue bad : {NativeValue(), NativeValue(std::string("12a")), NativeValue(std::string("9223372036854775808"))}) {
        native->reply("getGameAccountId", bad);
        EXPECT_THROW(platform.getGameAccountId(), engine::NativeCallError);
    }
    native->reply("HasReward", std::string("yes"));
    EXPECT_THROW(platform.HasReward(""), engine::NativeCallError);
    // A failure on the native side reaches the caller as the same error type as an unreadable
    // reply, so one handler covers both.
    native->fail("IsWebAdReady", "native error");
    EXPECT_THROW(platform.IsWebAdReady(), engine::NativeCallError);
}

}  // namespace KelvraSDKNS

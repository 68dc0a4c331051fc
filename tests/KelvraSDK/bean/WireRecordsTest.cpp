/*
 * Reads JSON texts into the SDK's records, partly writes them back, and pins down what is
 * tolerated: unknown keys are ignored, missing keys leave the initial values, and a value of the
 * wrong type fails the read. The second half turns custom events into the form that is sent, where
 * certain tags make the logged amount a number. The parser for such decimal texts has its own test
 * at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/JsonRecord.h"
#include "Engine/Log.h"
#include "KelvraSDK/bean/AutoLoginResult.h"
#include "KelvraSDK/bean/CustomEvent.h"
#include "KelvraSDK/bean/OnlineConfigResult.h"
#include "KelvraSDK/bean/ShopItemResult.h"
#include "KelvraSDK/bean/SimpleAdCallbackInfo.h"
#include "KelvraSDK/bean/State.h"
#include "KelvraSDK/bean/StaticInfo.h"
#include "tests/Engine/LogCapture.h"

namespace KelvraSDKNS {

using engine::JsonRecord;

TEST(WireRecordsTest, ExtraKeysChangeNothing) {
    auto plain = JsonRecord::read<UserInfoResult>(
        R"({"gameId":"g","gameAccountId":12,"loginInfo":[{"platform":"DEVICE","hasLinked":true,"uniqeId":"u"}]})");
    auto extra = JsonRecord::read<UserInfoResult>(
        R"({"gameId":"g","gameAccountId":12,"surplus":[1,2],)"
        R"("loginInfo":[{"platform":"DEVICE","hasLinked":true,"uniqeId":"u","band":"x"}]})");
    ASSERT_TRUE(plain.record && extra.record);
    // Comparing the rewritten texts covers all written fields at once. The extra keys sit both at
    // the top level and inside a list item.
    EXPECT_EQ(JsonRecord::write(*plain.record), JsonRecord::write(*extra.record));
    EXPECT_EQ(extra.record->loginInfo.at(0).uniqeId, "u");
}

TEST(WireRecordsTest, MissingKeysKeepTheInitialValues) {
    auto info = StaticInfo::fromJson(R"({"gameName":"Quorin","band":"b"})");
    ASSERT_TRUE(info);
    // A missing key leaves -1 here, which keeps "not given" apart from a value of 0.
    EXPECT_EQ(info->isVpn, -1);
    EXPECT_EQ(info->isProxy, -1);
    EXPECT_EQ(info->model, kDefaultText);
    EXPECT_EQ(info->band, "b");
    auto back = StaticInfo::fromJson(info->toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameName, "Quorin");

    auto items = JsonRecord::read<PurchaseItems>("{}");
    ASSERT_TRUE(items.record);
    // A missing list reads as an empty one, while the missing nested record below stays unset.
    EXPECT_TRUE(items.record->unconsumeItems.empty());
    auto config = JsonRecord::read<OnlineConfigResult>(R"({"isSuccess":true})");
    ASSERT_TRUE(config.record);
    EXPECT_FALSE(config.record->data);

    auto init = InitSuccessResult::FromJson(R"({"isSuccess":true,"msg":"ok"})");
    ASSERT_TRUE(init);
    EXPECT_EQ(InitSuccessResult::FromJson(init->ToJson())->msg, "ok");
    std::string error;
    // One wrongly typed value refuses the whole record, and the error text names the key so that
    // the message can be traced.
    EXPECT_FALSE(InitSuccessResult::FromJson(R"({"isSuccess":"yes"})", &error));
    EXPECT_NE(error.find("isSuccess"), std::string::npos);
}

TEST(WireRecordsTest, AdEventRecordsReadTheirDetailAndLongOrderIds) {
    auto info = JsonRecord::read<SimpleAdCallbackInfo>(
        R"({"unitId":"u1","callbackInfo":{"revenue":0.25,"networkFirmId":"n","adSourceId":"s"}})");
    ASSERT_TRUE(info.record) << info.error;
    EXPECT_DOUBLE_EQ(info.record->callbackInfo.GetRevenue(), 0.25);
    EXPECT_EQ(info.record->callbackInfo.GetAdSourceId(), "s");
    // A missing detail reads as empty and does not fail the record.
    EXPECT_TRUE(info.record->callbackInfo.GetAdditionInfo().empty());
    auto fail = JsonRecord::read<SimpleAdCallbackFailInfo>(R"({"unitId":"u","code":3})");
    EXPECT_FALSE(fail.ok());  // the rewarded play failure's code is a text
    auto order = JsonRecord::read<StartPaymentResult>(R"({"gameOrderId":9876543210123})");
    ASSERT_TRUE(order.record);
    // The id needs more than 32 bits, so a narrower field would lose its upper part.
    EXPECT_EQ(order.record->gameOrderId, 9876543210123LL);
}

struct CustomEventTest : ::testing::Test {
    // The capture is a member, so each test starts with its own and counts only its own lines.
    engine::test::LogCapture log;
};

TEST_F(CustomEventTest, BlankTextsAreLeftOutAndPresentMapsSentEvenEmpty) {
    CustomEvent e;
    e.eventName = "level_up";
    e.orderId = "   ";
    e.partnerParameter = engine::Value::object();
    e.revenue = engine::Value{{"usd", 1.5}};
    // Texts are dropped when blank, but a map is dropped only when unset, so the empty partner map
    // is still sent. Maps never set, such as the logs, do not appear.
    EXPECT_EQ(e.ToJson(), R"({"event_name":"level_up","partner_parameters":{},"revenue":{"usd":1.5}})");
}

TEST_F(CustomEventTest, TheFourTagsSendTheAmountAsANumber) {
    struct Case {
        const char* tag;
        engine::Value amount;
        const char* logs;
        std::size_t errors;
    };
    // In the refund row the spaces and the comma go and the exponent applies: -1250.5 times 10 is
    // -12505. An unreadable amount is left out with one logged error, and the currency is still
    // sent. An amount that is already a number passes through. Tags match exactly, so "Purchase"
    // leaves the amount as text.
    const Case cases[] = {
        {CustomEvent::kTagPurchase, "12.5", R"({"currency":"USD","amount":12.5})", 0},
        {CustomEvent::kTagRefund, " -1,250.5e1 ", R"({"currency":"USD","amount":-12505.0})", 0},
        {CustomEvent::kTagAdRevenue, "abc", R"({"currency":"USD"})", 1},
        {CustomEvent::kTagSubscription, 0.1, R"({"currency":"USD","amount":0.1})", 0},
        {"other", "12.5", R"({"currency":"USD","amount":"12.5"})", 0},
        {"Purchase", "12.5", R"({"currency":"USD","amount":"12.5"})", 0},
    };
    for (const Case& c : cases) {
        // The error count is per case, so lines from the case before must go.
        log.lines.clear();
        CustomEvent e;
        e.eventTag = c.tag;
        e.logs = engine::Value{{"currency", "USD"}, {CustomEvent::kLogNumberKey, c.amount}};
        const engine::Value before = *e.logs;
        engine::Value map = e.ToDictionary();
        EXPECT_EQ(engine::JsonValues::write(map[CustomEvent::kKeyLogs]), c.logs) << c.tag;
        EXPECT_EQ(*e.logs, before);  // the caller's map is not changed
        EXPECT_EQ(log.lines.size(), c.errors) << c.tag;
    }
}

TEST(CustomEventParseTest, DecimalRules) {
    EXPECT_EQ(parseDecimal("1,234.5"), 1234.5);
    EXPECT_EQ(parseDecimal("+.5"), 0.5);
    EXPECT_EQ(parseDecimal("2E3"), 2000);
    // A comma needs digits on both sides, an exponent needs digits, and inner spaces are refused.
    // "1e999" is too large for a double. Hexadecimal, "nan" and "inf" are refused although strtod
    // would take them.
    for (const char* bad : {"", " ", ",1", "1,", "1..2", "1e", "0x10", "1e999", "nan", "inf", "1 2"})
        EXPECT_FALSE(parseDecimal(bad)) << bad;
}

}  // namespace KelvraSDKNS

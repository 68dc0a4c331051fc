/*
 * Checks JSON encoding and decoding through JsonHelper. Decoding never throws for the bad input
 * tried here: it returns the type's empty value and logs one message, which the fixture collects
 * through a log sink.
 */
#include "Framework/Utility/JsonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Log.h"

namespace jsonhelpertest {
struct Offer {
    int price = 0;
    std::string item;
    bool operator==(const Offer&) const = default;
};
// Must stand in Offer's own namespace, where the JSON library looks up the conversions. Both keys
// are required when reading, so a text without a price is an error and not a price of 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Offer, price, item)
}  // namespace jsonhelpertest

namespace {

using jsonhelpertest::Offer;

class JsonHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEnabled(true);
        // The sink refers to this fixture, so TearDown has to remove it before the object is
        // destroyed.
        engine::Log::setSink([this](engine::Log::Level, std::string_view, std::string_view message) {
            messages.emplace_back(message);
        });
    }
    void TearDown() override { engine::Log::setSink({}); }
    std::vector<std::string> messages;
};

TEST_F(JsonHelperTest, RoundTripsAnObject) {
    const Offer offer{250, "Hero"};
    EXPECT_EQ(JsonHelper::decode<Offer>(JsonHelper::encode(offer)), offer);
    EXPECT_EQ(JsonHelper::decode<std::vector<int>>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(JsonHelperTest, BadInputGivesTheEmptyValueAndLogsTheTypeAndReason) {
    // In order: empty text, cut-off text, an array in place of an object, a repeated key, a wrong
    // value type and a missing key.
    const struct {
        const char* raw;
    } cases[] = {{""}, {"{\"price\": 1,"}, {"[1, 2]"}, {"{\"price\": 1, \"item\": \"x\", \"price\": 2}"}, {"{\"price\": \"ten\", \"item\": \"x\"}"}, {"{\"item\": \"x\"}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        messages.clear();
        EXPECT_EQ(JsonHelper::decode<Offer>(c.raw), Offer{});
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("Cannot decode jsonhelpertest::Offer: ", 0), 0u) << messages[0];
        // A message longer than the prefix shows that a reason follows the type name.
        EXPECT_GT(messages[0].size(), std::string("Cannot decode jsonhelpertest::Offer: ").size());
    }
    EXPECT_EQ(JsonHelper::decode<int>("\"seven\""), 0);
    EXPECT_EQ(JsonHelper::decode<std::string>("{}"), "");
}

TEST_F(JsonHelperTest, EncodesInvalidUtf8WithoutThrowing) {
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    const std::string text = JsonHelper::encode(Offer{1, std::string("a\xff" "b")});
    EXPECT_EQ(JsonHelper::decode<Offer>(text).price, 1);
}

}  // namespace

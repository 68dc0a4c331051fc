/*
 * Checks how JsonRecord turns JSON text into structs and back, and how JsonValues reads and writes
 * plain values. A struct takes part through a fields() template that hands each key with its
 * member to a visitor, and that one list serves both reading and writing. Reading gives a record,
 * an error, or neither when the text is empty.
 */
#include "Engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Item {
    std::string id;
    std::int64_t order = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("order", order);
    }
};

struct Sample {
    bool flag = false;
    // Not zero, so a missing key, which keeps this value, can be told from a count read as 0.
    std::int32_t count = 7;
    std::int64_t big = 0;
    double ratio = 0;
    std::string name = "initial";
    Item nested;
    std::vector<Item> items;
    std::optional<std::vector<Item>> maybe;
    template <class V>
    void fields(V& v) {
        // The order of these calls is the order of the keys in the written text.
        v("flag", flag);
        v("count", count);
        v("big", big);
        v("ratio", ratio);
        v("name", name);
        v("nested", nested);
        v("items", items);
        v("maybe", maybe);
    }
};

}  // namespace

TEST(JsonRecordTest, ReadsFieldsByNameIgnoringUnknownKeysAndKeepingMissingOnes) {
    auto r = JsonRecord::read<Sample>(
        R"({"flag":true,"big":9007199254740993,"ratio":1.5,"extra":{"a":1},"nested":{"id":"n","order":-3},)"
        R"("items":[{"id":"a"},{"id":"b","order":2}],"name":null})");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_TRUE(r.record);
    EXPECT_TRUE(r.record->flag);
    EXPECT_EQ(r.record->count, 7);  // missing: initial value
    // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through floating
    // point on its way.
    EXPECT_EQ(r.record->big, 9007199254740993LL);
    EXPECT_DOUBLE_EQ(r.record->ratio, 1.5);
    EXPECT_EQ(r.record->name, "initial");  // null: initial value
    EXPECT_EQ(r.record->nested.order, -3);
    ASSERT_EQ(r.record->items.size(), 2u);
    EXPECT_EQ(r.record->items[1].order, 2);
    EXPECT_FALSE(r.record->maybe);  // no list unless given
}

TEST(JsonRecordTest, EmptyTextIsNoRecordWithoutErrorAndWhiteSpaceIsRejected) {
    auto empty = JsonRecord::read<Sample>("");
    EXPECT_TRUE(empty.ok());
    EXPECT_FALSE(empty.record);
    auto blank = JsonRecord::read<Sample>("   ");
    EXPECT_FALSE(blank.ok());
    EXPECT_FALSE(blank.record);
}

TEST(JsonRecordTest, RejectsWholeTextOnWrongTypesNamingTheFieldWithoutQuotingIt) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text is paired with a word its error must contain: the path of the bad field, "object"
    // for a wrong outermost value, or "byte" for broken syntax. 2147483648 is one more than a
    // 32-bit integer holds, and 18446744073709551615 is too large for a signed 64-bit one.
    const Case cases[] = {
        {R"({"count":"3"})", "count"},
        {R"({"count":2.5})", "count"},
        {R"({"count":2147483648})", "count"},
        {R"({"big":18446744073709551615})", "big"},
        {R"({"flag":1})", "flag"},
        {R"({"name":5})", "name"},
        {R"({"items":{"id":"a"}})", "items"},
        {R"({"items":[{"order":"x"}]})", "items[0].order"},
        {R"({"nested":[]})", "nested"},
        {R"([1,2])", "object"},
        {R"({"name":"secret-token")", "byte"},
        {R"({"name":"a"} trailing)", "byte"},
    };
    for (const Case& c : cases) {
        auto r = JsonRecord::read<Sample>(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        // One bad field drops the whole record, including fields that were read before it.
        EXPECT_FALSE(r.record) << c.text;
        EXPECT_NE(r.error.find(c.field), std::string::npos) << c.text << " -> " << r.error;
        // Error texts must not repeat content from the input, which may be private.
        EXPECT_EQ(r.error.find("secret-token"), std::string::npos) << r.error;
    }
}

TEST(JsonRecordTest, WritesEveryFieldInOrderAndReadsItBack) {
    Sample s;
    s.name = "x";
    s.items = {Item{"a", 1}};
    const std::string text = JsonRecord::write(s);
    // An optional list without a value is written as null, and a zero double as 0.0, so it stays a
    // fractional number in the text.
    EXPECT_EQ(text,
              R"({"flag":false,"count":7,"big":0,"ratio":0.0,"name":"x","nested":{"id":"","order":0},)"
              R"("items":[{"id":"a","order":1}],"maybe":null})");
    auto back = JsonRecord::read<Sample>(text);
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->items[0].id, "a");
}

TEST(JsonValuesTest, KeepsKeyOrderAndRefusesHostileNesting) {
    std::string error;
    auto v = JsonValues::read(R"({"z":1,"a":[true,null,"t"],"m":{"k":2.5}})", error);
    ASSERT_TRUE(v) << error;
    // "z" comes before "a" as in the input; a container that sorts its keys would swap them.
    EXPECT_EQ(JsonValues::write(*v), R"({"z":1,"a":[true,null,"t"],"m":{"k":2.5}})");

    // Nesting this deep could exhaust the stack of a reader that calls itself for each level, so
    // it has to end in an error about nesting.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(JsonValues::read(deep, error));
    EXPECT_NE(error.find("nesting"), std::string::npos);
    // Brackets inside texts do not count.
    EXPECT_TRUE(JsonValues::read("\"" + std::string(1000, '[') + "\"", error));
    // Empty text gives no value here, whereas JsonRecord::read counts it as a success without a
    // record.
    EXPECT_FALSE(JsonValues::read("", error));
}

}  // namespace engine

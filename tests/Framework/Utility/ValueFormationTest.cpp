/*
 * Checks the numbers and texts shown for values that may be percentages and may grow with a level.
 * ValueFormation holds a fixed value and ValueIncrement adds a step per interval of levels; the
 * two string types put such values into the placeholders of a text. Percentages are stored as
 * fractions and multiplied by 100 for display.
 */
#include "Framework/Utility/ValueFormation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Quorin {
namespace {

TEST(ValueFormation, PercentagesShowTimesAHundredAndIntsTruncate) {
    EXPECT_FLOAT_EQ(ValueFormation(0.125f, true).displayedValue(), 12.5f);
    EXPECT_FLOAT_EQ(ValueFormation(7.0f, false).displayedValue(), 7.0f);
    EXPECT_EQ(ValueFormation(2.9f, false).valueInt(), 2);
    // Truncation goes toward zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(ValueFormation(-2.9f, false).valueInt(), -2);
    // Content values beyond int saturate instead of being undefined.
    EXPECT_EQ(ValueFormation(3e9f, false).valueInt(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ValueFormation(-std::numeric_limits<float>::infinity(), false).valueInt(), std::numeric_limits<std::int32_t>::min());
    // NaN is neither above nor below a limit, so saturating does not cover it; the result is 0.
    EXPECT_EQ(ValueFormation(std::numeric_limits<float>::quiet_NaN(), false).valueInt(), 0);
}

TEST(ValueIncrement, StepsEveryIntervalLevels) {
    ValueIncrement v;
    v.value = 0.1f;
    v.isPercentage = true;
    v.incrementValue = 0.02f;
    v.incrementInterval = 5;
    const struct {
        int level;
        float value;
    } cases[] = {{4, 0.1f}, {5, 0.12f}, {12, 0.14f}, {-5, 0.08f}};
    // Only whole intervals count: level 12 over 5 is 2 steps, 0.1 + 2 * 0.02 = 0.14. Level -5 is
    // one step back, 0.08.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(v.getValue(c.level), c.value) << c.level;
        EXPECT_FLOAT_EQ(v.getDisplayedValue(c.level), c.value * 100) << c.level;
    }
    EXPECT_FLOAT_EQ(v.displayedIncrementValue(), 2.0f);

    // An interval of 0 means no growth, not a division by zero.
    v.incrementInterval = 0;
    EXPECT_FLOAT_EQ(v.getValue(40), 0.1f);
    v.incrementInterval = -2;
    // 4 over -2 is -2 steps: 0.1 - 0.04 = 0.06.
    EXPECT_FLOAT_EQ(v.getValue(4), 0.06f);
    // The lowest level over -1 steps past the 32-bit range instead of overflowing.
    v.incrementInterval = -1;
    v.incrementValue = 1;
    v.value = 0;
    EXPECT_FLOAT_EQ(v.getValue(std::numeric_limits<std::int32_t>::min()), 2147483648.f);
}

TEST(StringFormation, FillsThePlaceholdersWithDisplayedValues) {
    const struct {
        const char* content;
        std::vector<ValueFormation> values;
        const char* expected;
    } cases[] = {
        {"Attack +{0:0.#}%", {ValueFormation(0.125f, true)}, "Attack +12.5%"},
        {"{1} then {0}", {ValueFormation(3, false), ValueFormation(0.5f, true)}, "50 then 3"},
        {"no placeholder", {ValueFormation(1, false)}, "no placeholder"},
        // Too few values: formatting fails and the text stays as authored.
        {"{0} and {1}", {ValueFormation(1, false)}, "{0} and {1}"},
    };
    // Placeholders choose by index, not by position: {1} takes the second value, 0.5 shown as 50,
    // and {0} the first.
    for (const auto& c : cases) {
        StringFormation f;
        f.content = c.content;
        f.listValue = c.values;
        EXPECT_EQ(f.getFormattedContent(), c.expected) << c.content;
    }
}

TEST(StringValueIncrement, FillsThePlaceholdersAtALevel) {
    ValueIncrement pct;
    pct.value = 0.1f;
    pct.isPercentage = true;
    pct.incrementValue = 0.02f;
    pct.incrementInterval = 5;
    ValueIncrement flat;
    flat.value = 3;
    flat.incrementValue = 1;
    StringValueIncrement s;
    s.content = "{0:0}% for {1} s";
    s.listValue = {pct, flat};
    EXPECT_EQ(s.getFormattedContent(0), "10% for 3 s");
    // At level 12 pct has made 2 steps, giving 14%. flat keeps the default interval, which steps
    // at every level: 3 + 12 = 15.
    EXPECT_EQ(s.getFormattedContent(12), "14% for 15 s");
    // Now {1} has no value. The whole text comes back as written, with {0} unfilled too.
    s.listValue.pop_back();
    EXPECT_EQ(s.getFormattedContent(12), "{0:0}% for {1} s");
}

}  // namespace
}  // namespace Quorin

/*
 * Checks the number texts by comparing exact strings: shortening with K, M and B for integers and
 * doubles, then signs, levels, highlighting and plain formatting. The integer and double paths
 * differ in how they treat the remainder, so they have separate tables.
 */
#include "Framework/Utility/NumberFormatter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The threshold only decides whether an amount is shortened; the unit then follows from the
// amount's own size. So 1234567 with a threshold of 1000 becomes 1M, not 1234K. B is the largest
// unit, which is why the biggest 64-bit value keeps ten digits in front of it. A threshold of 0
// still leaves 500 as it is, since no unit fits.
TEST(NumberFormatter, ShortensFromTheThresholdOn) {
    const struct {
        std::int64_t amount;
        std::int64_t threshold;
        std::string expected;
    } cases[] = {
        {999, 1000, "999"},
        {1000, 1000, "1K"},
        {1999, 1000, "1K"},  // the remainder is dropped, never rounded up
        {1234567, 1000, "1M"},
        {1234567890, 1000, "1B"},
        {9999, 10000, "9999"},
        {12345, 10000, "12K"},
        {99999, 100000, "99999"},
        {999999, 1000000, "999999"},  // below the threshold no smaller unit applies
        {2500000, 1000000, "2M"},
        {5000000, 10000000, "5000000"},
        {-5000, 1000, "-5000"},  // negative amounts are never shortened
        {0, 0, "0"},
        {500, 0, "500"},
        {std::numeric_limits<std::int64_t>::max(), 1000, "9223372036B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormatter::shortenAmountLong(c.amount, "", c.threshold), c.expected) << c.amount;
    }
    // The named variants fix the threshold, and a prefix goes before the number.
    EXPECT_EQ(NumberFormatter::shortenAmount1K(1500, "x"), "x1K");
    EXPECT_EQ(NumberFormatter::shortenAmount10K(12345), "12K");
    EXPECT_EQ(NumberFormatter::shortenAmount100K(150000), "150K");
    EXPECT_EQ(NumberFormatter::shortenAmount1M(999999), "999999");
    EXPECT_EQ(NumberFormatter::shortenAmount10M(12000000), "12M");
}

// Doubles keep one decimal and round it, where integers cut off: 1250 is 1.25K and gives 1.3K, and
// 1999999 is 1.999999M and gives 2M. A zero decimal is dropped, so 1000 gives 1K.
TEST(NumberFormatter, ShortensDoublesWithAFraction) {
    const struct {
        double amount;
        std::int64_t threshold;
        std::string expected;
    } cases[] = {{1500, 1000, "1.5K"},    {1000, 1000, "1K"},  {999.5, 1000, "999.5"},
                 {1250, 1000, "1.3K"},    {2.5e9, 1000, "2.5B"}, {1999999, 1000, "2M"},
                 {12345, 100000, "12345"}, {-2500, 1000, "-2500"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormatter::shortenAmountDouble(c.amount, "$", c.threshold), "$" + c.expected) << c.amount;
    }
}

TEST(NumberFormatter, SignsLevelsAndHighlights) {
    EXPECT_EQ(NumberFormatter::getNumberSign(3.0f), "+");
    EXPECT_EQ(NumberFormatter::getNumberSign(-0.1f), "-");
    EXPECT_EQ(NumberFormatter::getNumberSign(0.0f), "");
    // The minus appears once, and only positive values gain a sign character; zero stays bare.
    EXPECT_EQ(NumberFormatter::formatNumberWithSign(-2.5f, "", "%"), "-2.5%");
    EXPECT_EQ(NumberFormatter::formatNumberWithSign(12.0f, "ATK ", ""), "ATK +12");
    EXPECT_EQ(NumberFormatter::formatNumberWithSign(0.0f, "", "%"), "0%");
    EXPECT_EQ(NumberFormatter::formatLevel(12, "Lv."), "Lv.12");
    EXPECT_EQ(NumberFormatter::formatLevel(-3, ""), "-3");
    EXPECT_EQ(NumberFormatter::getStringNumberHighlighted(42), "<b>42</b>");
    EXPECT_EQ(NumberFormatter::formatNumber(7, "x", "y"), "x7y");
    // The float sum is not exactly 0.3, yet no stray digits may appear in the text.
    EXPECT_EQ(NumberFormatter::formatNumber(0.1f + 0.2f), "0.3");
    EXPECT_EQ(NumberFormatter::formatNumber(1234.5, "", " gold"), "1234.5 gold");
    // Prefixes and suffixes are texts, never formats.
    EXPECT_EQ(NumberFormatter::formatNumber(1, "{0}", "}"), "{0}1}");
}

}  // namespace

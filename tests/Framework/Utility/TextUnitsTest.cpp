/*
 * Checks how UTF-8 text is measured, decoded and cut in UTF-16 units, including text with invalid
 * bytes.
 */
#include "Framework/Utility/TextUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(TextUnits, CountsUtf16UnitsAndKeepsBadBytes) {
    const struct {
        std::string text;
        std::size_t units;
    } cases[] = {{"", 0},
                 {"abc", 3},
                 {"\u00e9\u4e2d", 2},
                 {"\U0001F600", 2},
                 {"\xff", 1},                // not a lead byte
                 {"\xe4\xb8", 2},            // cut-off sequence: each byte alone
                 {"\xc0\xaf", 2},            // overlong
                 {"\xed\xa0\x80", 3},        // an encoded surrogate
                 {"a\xf4\x90\x80\x80z", 6}};  // past the last plane
    for (const auto& c : cases) {
        EXPECT_EQ(TextUnits::utf16Length(c.text), c.units) << c.text;
        std::string back;
        // Each bad byte must decode to a value that append() turns back into the same byte; a
        // common replacement character would lose it.
        for (char32_t ch : TextUnits::decode(c.text)) TextUnits::append(back, ch);
        EXPECT_EQ(back, c.text);
    }
}

TEST(TextUnits, PrefixNeverSplitsACharacter) {
    // The emoji needs two units. After "a" a limit of 2 leaves room for one, so it is dropped
    // whole; a limit of 3 fits it.
    EXPECT_EQ(TextUnits::utf16Prefix("a\U0001F600b", 2), "a");
    EXPECT_EQ(TextUnits::utf16Prefix("a\U0001F600b", 3), "a\U0001F600");
    EXPECT_EQ(TextUnits::utf16Prefix("\u00e9\u00e9", 1), "\u00e9");
    EXPECT_EQ(TextUnits::utf16Prefix("abc", 10), "abc");
    EXPECT_EQ(TextUnits::utf16Prefix("abc", 0), "");
}

}  // namespace

/*
 * Checks how TextLayout::fit() breaks, shrinks and cuts text to a box, and what the built-in width
 * estimate returns. Fitting is tested with a simple measure whose sums can be done by hand, so the
 * results don't depend on a font.
 */
#include "Engine/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

namespace {

// Every letter 10 pixels wide at size 20 (half the size), lines 24 apart: easy sums.
class EvenMeasure : public TextMeasure {
public:
    // Counts characters, not bytes: a UTF-8 continuation byte has 10 as its top two bits and is
    // skipped, so the three-byte ellipsis is one letter.
    int lineWidth(const std::string& text, int pixelSize) override {
        int letters = 0;
        for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
        return letters * pixelSize / 2;
    }
    int lineHeight(int pixelSize) override { return pixelSize * 6 / 5; }
};

}  // namespace

TEST(TextLayout, ATextFitsAsItIsOrShrinksOrEndsInAnEllipsis) {
    struct Case {
        const char* what;
        std::string text;
        float width, height;
        std::vector<std::string> lines;
        bool shrunk, cut;
    };
    const std::string dots = "\xE2\x80\xA6";
    const std::vector<Case> cases{
        {"fits", "Continue", 200, 40, {"Continue"}, false, false},
        {"wraps between words", "Quit the battle", 100, 80, {"Quit the", "battle"}, false, false},
        {"keeps line breaks", "a\nb", 100, 80, {"a", "b"}, false, false},
        {"one long word shrinks to the width", "ShootingStar", 100, 40, {"ShootingStar"}, true, false},
        {"too long even at the smallest size", "FateOfNatureFateOfChaos", 100, 40, {"FateOfNatureFat" + dots}, true, true},
        {"shrinks to fewer lines", "one two three four five six", 80, 30, {"one two three", "four five six"}, true, false},
        {"lines beyond the height are dropped", "one two three four five six", 80, 20, {"one two thre" + dots}, true, true},
        {"no box sets no limit", "anything at all", 0, 0, {"anything at all"}, false, false},
    };
    EvenMeasure measure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = TextLayout::fit(measure, c.text, c.width, c.height, 20, 0.6f);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.shrunk, c.shrunk);
        EXPECT_EQ(layout.cut, c.cut);
        // A width or height of 0 means no limit, so there is nothing to compare with.
        if (c.width > 0) {
            for (const std::string& line : layout.lines) EXPECT_LE(measure.lineWidth(line, layout.pixelSize), c.width);
        }
        if (c.height > 0) {
            EXPECT_LE(layout.height(), c.height);
        }
    }
}

TEST(TextLayout, TheEstimateMeasuresTheDefaultFacesAdvances) {
    EstimatedTextMeasure measure;
    // Advances at size 1000: "Hello World" sums to 5778; a letter outside ASCII counts as 1000.
    EXPECT_EQ(measure.lineWidth("Hello World", 1000), 5778);
    // Two bytes but one letter, so 1000 and not 2000.
    EXPECT_EQ(measure.lineWidth("\xC3\xA9", 1000), 1000);
    EXPECT_EQ(measure.lineWidth("", 40), 0);
    EXPECT_EQ(measure.lineHeight(100), 117);
}

}  // namespace engine::test

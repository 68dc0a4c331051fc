/*
 * Checks that a Pair starts with both values empty and that isEqual needs both members to match,
 * for plain ints as well as engine colours.
 */
#include "Framework/Utility/Pair.h"

#include <gtest/gtest.h>

#include "Engine/Color.h"
#include "Framework/Utility/PairRowCol.h"

namespace Quorin {

TEST(Pair, DefaultsToEmptyValues) {
    // No initialiser is given, so the zero and the null must come from Pair itself.
    Pair<int, const int*> p;
    EXPECT_EQ(p.value1, 0);
    EXPECT_EQ(p.value2, nullptr);
    PairInt q;
    EXPECT_EQ(q.value1, 0);
    EXPECT_EQ(q.value2, 0);
}

TEST(Pair, IsEqualComparesBothValues) {
    struct Case { PairInt a, b; bool equal; };
    const Case cases[] = {
        {{1, 2}, {1, 2}, true}, {{1, 2}, {1, 3}, false}, {{1, 2}, {0, 2}, false}, {{0, 0}, {}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.a.isEqual(c.b), c.equal) << c.a.value1 << "," << c.a.value2 << " vs " << c.b.value1 << ","
                                              << c.b.value2;
}

TEST(Pair, ColoursCompareEveryChannel) {
    using engine::Color;
    const Pair<Color, Color> p{{1, 0, 0, 1}, {0, 1, 0, 1}};
    EXPECT_TRUE(p.isEqual({{1, 0, 0, 1}, {0, 1, 0, 1}}));
    EXPECT_FALSE(p.isEqual({{1, 0, 0, 1}, {0, 1, 0, 0.5f}}));  // alpha alone differs
    // The second colours match here, so the first pair member's alpha must decide.
    EXPECT_FALSE(p.isEqual({{1, 0, 0, 0.5f}, {0, 1, 0, 1}}));
}

}  // namespace Quorin

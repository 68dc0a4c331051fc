/*
 * Checks how a flat index splits into row and column under C++ integer division, which truncates
 * towards zero, and that set can be chained.
 */
#include "Framework/Utility/PairRowCol.h"

#include <gtest/gtest.h>

#include <climits>

namespace Quorin {

TEST(PairRowCol, FromMatrixIndex) {
    struct Case { int index, sizeX, row, col; };
    const Case cases[] = {
        {7, 3, 2, 1}, {2, 3, 0, 2}, {0, 3, 0, 0}, {9, 3, 3, 0}, {-1, 3, 0, -1}, {-4, 3, -1, -1},
        {5, 0, 0, 5},  // no width: everything in row 0
        {7, -3, -2, 1}, {INT_MAX, 1, INT_MAX, 0},
    };
    for (const auto& c : cases) {
        // Neither 99 is an expected result, so a field left unwritten fails.
        PairRowCol p{99, 99};
        p.fromMatrixIndex(c.index, c.sizeX);
        EXPECT_EQ(p.row, c.row) << c.index << "/" << c.sizeX;
        EXPECT_EQ(p.col, c.col) << c.index << "/" << c.sizeX;
    }
}

TEST(PairRowCol, MinimumIndexOverMinusOneDoesNotTrap) {
    PairRowCol p;
    // INT_MIN / -1 does not fit an int, so only col is checked.
    p.fromMatrixIndex(INT_MIN, -1);
    EXPECT_EQ(p.col, 0);
}

TEST(PairRowCol, SetChainsAndToStringShowsBoth) {
    PairRowCol p;
    EXPECT_EQ(&p.set(1, 2).set(3, -4), &p);
    EXPECT_EQ(p.row, 3);
    EXPECT_EQ(p.col, -4);
    EXPECT_EQ(p.ToString(), "(3, -4)");
}

}  // namespace Quorin

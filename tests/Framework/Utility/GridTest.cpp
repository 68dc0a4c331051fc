/*
 * Checks that Grid fills its cells with the given value and throws for a row or column outside its
 * size.
 */
#include "Framework/Utility/Grid.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(Grid, CellsAreRowMajorAndBoundsChecked) {
    Grid<int> grid(2, 3, 7);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 3);
    grid.at(1, 2) = 5;
    EXPECT_EQ(grid.at(1, 2), 5);
    EXPECT_EQ(grid.at(0, 0), 7);
    struct Cell { int row, col; };
    // Each pair breaks one bound. (0, 3) would be flat index 3, the valid cell (1, 0), so rows and
    // columns must be checked separately.
    for (const Cell c : {Cell{2, 0}, Cell{0, 3}, Cell{-1, 0}, Cell{0, -1}})
        EXPECT_THROW(grid.at(c.row, c.col), std::out_of_range) << c.row << "," << c.col;

    const Grid<int> negative(-2, 3);
    EXPECT_EQ(negative.rows(), 0);
    EXPECT_THROW(negative.at(0, 0), std::out_of_range);
}

}  // namespace Quorin

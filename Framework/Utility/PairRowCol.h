#pragma once

#include <string>

namespace Quorin {

// A cell position: row first, then column.
class PairRowCol {
public:
    int row = 0;
    int col = 0;

    PairRowCol() = default;
    PairRowCol(int row_, int col_) : row(row_), col(col_) {}

    PairRowCol& set(int row_, int col_);
    // The cell `index` of a matrix stored row by row, `sizeX` cells per row. A `sizeX` of 0 puts
    // every index in row 0; a negative index gives a negative column (remainder keeps its sign).
    void fromMatrixIndex(int index, int sizeX);

    // "(row, col)"
    std::string ToString() const;
};

}  // namespace Quorin

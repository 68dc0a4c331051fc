#include "Framework/Utility/PairRowCol.h"

#include <cstdint>

namespace Quorin {

PairRowCol& PairRowCol::set(int row_, int col_) {
    row = row_;
    col = col_;
    return *this;
}

void PairRowCol::fromMatrixIndex(int index, int sizeX) {
    if (sizeX == 0) {
        row = 0;
        col = index;
        return;
    }
    // 64-bit so that INT_MIN / -1 does not trap; that one row does not fit and wraps.
    const std::int64_t r = std::int64_t{index} / sizeX;
    row = static_cast<int>(r);
    col = static_cast<int>(std::int64_t{index} - r * sizeX);
}

std::string PairRowCol::ToString() const { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

}  // namespace Quorin

#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Quorin {

// A rectangular two-dimensional array: the first index is the row, the second the column.
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, const T& fill = T{})
        : rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols),
          cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), fill) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // Out-of-range cells throw std::out_of_range.
    T& at(int row, int col) { return cells_.at(index(row, col)); }
    const T& at(int row, int col) const { return cells_.at(index(row, col)); }

private:
    std::size_t index(int row, int col) const {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw std::out_of_range("Grid: cell outside the grid");
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace Quorin

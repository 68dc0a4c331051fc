/*
 * Builds integer ranges by working out the count first.
 */
#include "Framework/Utility/ListUtility.h"

std::vector<int> ListUtility::range(int start, int stop, int step) {
    if (step == 0) return {};
    // 64-bit: stop - start and INT_MIN / -1 overflow int.
    const std::int64_t n = (std::int64_t{stop} - start) / step;
    std::vector<int> result;
    // range(5, 0, -2) counts 2 and gives 5, 3; range(0, 5, -1) counts -5 and stops here.
    if (n < 1) return result;
    result.reserve(static_cast<std::size_t>(n));
    std::int64_t v = start;
    for (std::int64_t i = 0; i < n; ++i, v += step) result.push_back(static_cast<int>(v));
    return result;
}

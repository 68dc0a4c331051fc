#include "Framework/Utility/MinMax.h"

#include <climits>
#include <cmath>

#include "Engine/Random.h"

namespace Quorin {

namespace {

// A plain cast is undefined for NaN and for values beyond int; authored data must not crash.
int truncateToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float MinMax::random() const { return engine::Random::range(min, max); }

MinMaxInt::MinMaxInt(const MinMax& v) : min(truncateToInt(v.min)), max(truncateToInt(v.max)) {}

int MinMaxInt::random() const {
    // max + 1 would overflow at INT_MAX; shifting the range down by one draws the same values.
    if (max == INT_MAX && min > INT_MIN) return engine::Random::range(min - 1, max) + 1;
    if (max == INT_MAX) return engine::Random::range(min, max);  // the full range: INT_MAX itself is lost
    return engine::Random::range(min, max + 1);
}

MinMaxInt MinMaxInt::operator*(float d) const {
    return {truncateToInt(static_cast<float>(min) * d), truncateToInt(static_cast<float>(max) * d)};
}

}  // namespace Quorin

#include "AssetData/Vocabulary/MinMax.h"

#include <climits>
#include <cmath>

#include "Engine/Random.h"
#include "Engine/Saturate.h"

namespace Quorin {

float MinMax::random() const { return engine::Random::range(min, max); }

MinMaxInt::MinMaxInt(const MinMax& v) : min(engine::saturatingCast<int>(v.min)), max(engine::saturatingCast<int>(v.max)) {}

int MinMaxInt::random() const {
    // max + 1 would overflow at INT_MAX; shifting the range down by one draws the same values.
    if (max == INT_MAX && min > INT_MIN) return engine::Random::range(min - 1, max) + 1;
    if (max == INT_MAX) return engine::Random::range(min, max);  // the full range: INT_MAX itself is lost
    return engine::Random::range(min, max + 1);
}

MinMaxInt MinMaxInt::operator*(float d) const {
    return {engine::saturatingCast<int>(static_cast<float>(min) * d), engine::saturatingCast<int>(static_cast<float>(max) * d)};
}

}  // namespace Quorin

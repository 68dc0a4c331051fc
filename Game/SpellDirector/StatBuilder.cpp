#include "Game/SpellDirector/StatBuilder.h"

#include <cmath>
#include <limits>

namespace Quorin {

std::int32_t StatBuilder::valueInt() const {
    if (std::isnan(value_)) return 0;
    if (value_ >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value_ <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value_);
}

}  // namespace Quorin

#pragma once

#include <cstdint>

namespace Quorin {

// How strong an enemy is.
enum class EnemyRank : std::int32_t {
    Normal = 0,
    Elite = 1,
    Boss = 2,
};

}  // namespace Quorin

#pragma once

#include <cstdint>

namespace Quorin {

// Base of the records that carry an id, unique within their kind.
struct IdAsset {
    std::int32_t id = 0;
};

}  // namespace Quorin

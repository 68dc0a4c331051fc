/*
 * Converts the stat with a saturating cast, so an out-of-range value is clamped.
 */
#include "Game/SpellDirector/StatBuilder.h"

#include "Engine/Saturate.h"

namespace Quorin {

std::int32_t StatBuilder::valueInt() const { return engine::saturatingCast<std::int32_t>(value_); }

}  // namespace Quorin

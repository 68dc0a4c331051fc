#include "Game/SpellDirector/StatBuilder.h"

#include "Framework/Utility/Saturating.h"

namespace Quorin {

std::int32_t StatBuilder::valueInt() const { return saturatingTruncate<std::int32_t>(value_); }

}  // namespace Quorin

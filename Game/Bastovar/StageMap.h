#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each stage's map template. Its paths and spawn points come with the
// battle; for now it is only the type that the catalog hands out.
class StageMap : public engine::Component {};

}  // namespace Quorin

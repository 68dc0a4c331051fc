#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each reward item cell template. Its icon, amount and frame come
// with the reward widgets; for now it is only the type that the catalog hands out.
class ItemResource : public engine::Component {};

}  // namespace Quorin

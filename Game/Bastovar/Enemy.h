#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The component on the root of each enemy template. Its walking, health and ranks come with the
// battle; for now it is only the type that enemy records refer to.
class Enemy : public engine::Component {};

}  // namespace Quorin

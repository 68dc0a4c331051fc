#pragma once

#include "Engine/Component.h"

namespace Quorin {

// A marker that content places on 2D objects; it has no behaviour.
class ForwardDirectionTracker2D : public engine::Component {};

}  // namespace Quorin

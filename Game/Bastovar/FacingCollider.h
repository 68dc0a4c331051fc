#pragma once

#include "AssetData/FacingOrder.h"
#include "Engine/Component.h"

namespace Quorin {

// A zone of the road that turns and sorts the enemies entering it. Its object carries the facing
// tag, which enemies test for on trigger-enter.
class FacingCollider : public engine::Component {
public:
    FacingOrder facingOrder;
};

}  // namespace Quorin

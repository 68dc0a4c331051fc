#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Vector.h"

namespace Quorin {

enum class SpaceEnum : std::int32_t { Local = 0, World = 1 };

// Turns its object at a constant rate, degrees per second of game time on each axis, about its
// own axes (Local) or the world's (World).
class MagicRotation : public engine::Component {
public:
    SpaceEnum rotateSpace = SpaceEnum::Local;
    engine::Vector3 rotateVector;

protected:
    void onFrame() override;
};

}  // namespace Quorin

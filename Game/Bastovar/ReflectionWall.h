#pragma once

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Vector.h"

namespace Quorin {

// One of the four walls that bouncing projectiles read.
class ReflectionWall : public engine::Component {
public:
    engine::Vector3 reflectionNormal{};  // authored: the wall's normal for bouncing

    float posX() const { return owner()->position().x; }
    float posY() const { return owner()->position().y; }
};

}  // namespace Quorin

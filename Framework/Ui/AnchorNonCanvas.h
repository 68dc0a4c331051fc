#pragma once

#include <cstdint>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Object.h"

namespace Quorin {

enum class AnchorDirection : std::int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// Moves a world object (not on a canvas) to an edge of an orthographic camera's view when it is
// created, `anchorOffset` world units inside it; the other coordinates stay. A perspective camera
// or none leaves it where it is.
class AnchorNonCanvas : public engine::Component {
public:
    engine::Handle<engine::Camera> targetCamera;
    float anchorOffset = 0;
    AnchorDirection anchorDirection = AnchorDirection::None;

protected:
    void onCreate() override;
};

}  // namespace Quorin

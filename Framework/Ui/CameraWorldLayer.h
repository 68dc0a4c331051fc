#pragma once

#include "Engine/Component.h"

namespace Quorin {

// Lays the world seen by the main camera over a canvas: the object's local space becomes world
// space as the camera shows it, so a child placed at a world position (a damage number, a rising
// coin) is drawn on the canvas where the camera draws that position, at the camera's scale.
// Without a camera the object is left as it is. Applied when enabled and in every late frame, so
// it follows the camera and the screen's size.
class CameraWorldLayer : public engine::Component {
public:
    void apply();

protected:
    void onEnable() override { apply(); }
    void onLateFrame() override { apply(); }
};

}  // namespace Quorin

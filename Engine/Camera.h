#pragma once

#include <optional>

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

// A view of the world through its object's position (rotation and scale are not applied).
//
// Screen space, shared with the UI: pixels of the Screen, origin at the screen's centre, x to the
// right, y up. An orthographic camera shows 2 × orthographicSize world units of height over the
// screen's height, and that height × aspect of width; world z is dropped going to the screen and
// is 0 coming back. A perspective camera is only recorded (nothing in this layer projects it), so
// its conversions use the same orthographic rule.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the visible height, world units
    Color backgroundColor = Color::black();
    // World units: when set, nothing of the world is drawn outside this rectangle (the background
    // colour shows there).
    std::optional<Rect> worldClip;

    // The first camera, in the order they were enabled, that is still enabled on an active object;
    // none without one. Valid for the current call only.
    static Camera* main();

    float aspect() const;          // screen width / height; 1 for an empty screen
    float pixelsPerUnit() const;   // 0 when the size or the screen is empty
    float viewHeight() const { return 2 * orthographicSize; }
    float viewWidth() const { return viewHeight() * aspect(); }

    // An empty screen or a size ≤ 0 maps every point to the screen centre and back to the camera.
    Vector2 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector2 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

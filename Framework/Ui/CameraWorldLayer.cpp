/*
 * Matches the object's origin and scale to the main camera's view by placing it at the screen
 * point of the world origin and scaling it to the camera's pixels per unit.
 */
#include "Framework/Ui/CameraWorldLayer.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/SceneObject.h"

namespace Quorin {

namespace {

// Read back through the transform, a position set may differ in its last bits.
bool near(engine::Vector3 a, engine::Vector3 b) {
    // z is not compared, because apply() passes the object's own z back.
    constexpr float kTolerance = 1e-3f;
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

}  // namespace

void CameraWorldLayer::apply() {
    engine::SceneObject* o = owner();
    const engine::Camera* camera = engine::Camera::main();
    if (!o || !camera) return;
    const float unit = camera->pixelsPerUnit();
    // Written as a negation so that NaN is refused as well as zero and negative values.
    if (!(unit > 0)) return;
    const engine::Vector2 origin = camera->worldToScreenPoint(engine::Vector3::zero());
    const engine::SceneObject* parent = o->parent();
    const float parentScale = parent ? parent->lossyScale().x : 1.0f;
    // Divides out the parent's scale, read from x alone: at 100 pixels per unit under a parent
    // scaled 0.5, the local scale is 200. A parent scale of 0 skips the division.
    const engine::Vector3 scale = engine::Vector3::one() * (parentScale != 0 ? unit / parentScale : unit);
    const engine::Vector3 position{origin.x, origin.y, o->position().z};
    if (o->localScale() != scale) o->setLocalScale(scale);
    if (!near(o->position(), position)) o->setPosition(position);
}

}  // namespace Quorin

/*
 * Adds a small turn, scaled by the frame time, to an object's rotation every frame.
 */
#include "Framework/Utility/MagicRotation.h"

#include "Engine/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Quorin {

void MagicRotation::onFrame() {
    const engine::Quaternion turn = engine::Quaternion::euler(rotateVector * engine::Time::deltaTime());
    engine::SceneObject& o = *owner();
    // The side of the product picks the axes: right for the object's own, left for the world's.
    // Normalizing stops rounding drift.
    if (rotateSpace == SpaceEnum::Local) o.setLocalRotation((o.localRotation() * turn).normalized());
    else o.setRotation((turn * o.rotation()).normalized());
}

}  // namespace Quorin

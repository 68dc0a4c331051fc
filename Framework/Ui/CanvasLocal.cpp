/*
 * Gives the scene's canvas a touch blocker that can be switched and queried, and a transform for
 * others to place objects under.
 */
#include "Framework/Ui/CanvasLocal.h"

#include "Engine/Canvas.h"
#include "Engine/SceneObject.h"

namespace Quorin {

void CanvasLocal::onCreate() {
    // An assigned canvas is kept; the lookup on the own object only fills a gap.
    if (!canvas) canvas = getComponent<engine::Canvas>();
    setRaycastBlockerEnabled(false);
}

void CanvasLocal::setRaycastBlockerEnabled(bool isEnabled) {
    if (engine::SceneObject* blocker = raycastBlocker.get()) blocker->setActive(isEnabled);
}

bool CanvasLocal::isRaycastBlockerEnabled() const {
    const engine::SceneObject* blocker = raycastBlocker.get();
    // Reads the blocker's own flag, whatever its parents' state; false without a blocker.
    return blocker && blocker->activeSelf();
}

engine::SceneObject* CanvasLocal::instanceTransform() {
    CanvasLocal* current = instance();
    if (!current) return nullptr;
    // Falls back to this component's own object when no canvas was found.
    if (engine::Canvas* c = current->canvas.get()) return c->owner();
    return current->owner();
}

}  // namespace Quorin

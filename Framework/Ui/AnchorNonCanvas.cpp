/*
 * Works once, at creation: reads the camera's centre and view size and overwrites a single
 * coordinate, so later camera moves or size changes are not followed.
 */
#include "Framework/Ui/AnchorNonCanvas.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void AnchorNonCanvas::onCreate() {
    const engine::Camera* camera = targetCamera.get();
    if (!camera || !camera->orthographic || !camera->owner()) return;
    const float h = camera->viewHeight();
    const float w = camera->viewWidth();
    const engine::Vector3 c = camera->owner()->position();
    engine::Vector3 p = owner()->position();
    switch (anchorDirection) {
        // With the camera at x = 0, a width of 10 and an offset of 1, Left gives -4 and Right
        // gives 4.
        case AnchorDirection::Left: p.x = c.x - w / 2 + anchorOffset; break;
        case AnchorDirection::Right: p.x = c.x + w / 2 - anchorOffset; break;
        case AnchorDirection::Up: p.y = c.y + h / 2 - anchorOffset; break;
        case AnchorDirection::Down: p.y = c.y - h / 2 + anchorOffset; break;
        case AnchorDirection::None: return;
    }
    owner()->setPosition(p);
}

}  // namespace Quorin

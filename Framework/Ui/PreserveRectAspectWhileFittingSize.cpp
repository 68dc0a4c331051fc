/*
 * Sets one side of a rectangle to a target length and derives the other from the aspect the
 * rectangle had before.
 */
#include "Framework/Ui/PreserveRectAspectWhileFittingSize.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

void PreserveRectAspectWhileFittingSize::onFirstFrame() {
    if (fitDelayed) startRoutine(fitNextFrame(this));
    else fit();
}

engine::Routine PreserveRectAspectWhileFittingSize::fitNextFrame(PreserveRectAspectWhileFittingSize* self) {
    co_await engine::wait::nextFrame();
    self->fit();
}

void PreserveRectAspectWhileFittingSize::fit() {
    engine::SceneObject& o = *owner();
    const engine::Vector2 size = o.rectSize();
    const float a = size.x / size.y;
    // A width of 0 gives 0, a height of 0 infinity, and both together not a number; all fail here
    // and the size is kept.
    if (!std::isfinite(a) || !(a > 0)) return;
    const engine::SceneObject* parent = o.parent();
    const engine::Vector2 parentSize = parent ? parent->rectSize() : engine::Vector2{};
    if (sizeToFit == FitDimension::Height) {
        const float height = matchFromParent ? parentSize.y : Device::matchedHeightHeight();
        o.rect().size = {a * height, height};
    } else {
        const float width = matchFromParent ? parentSize.x : Device::matchedHeightWidth();
        // A 200 by 100 rectangle has a = 2, so a target width of 300 gives 300 by 150.
        o.rect().size = {width, width / a};
    }
}

}  // namespace Quorin

/*
 * Recomputes the owner's height one frame after its first, through a routine that waits and then
 * calls match.
 */
#include "Framework/Ui/SelfScaledHeightMatcher.h"

#include "Engine/SceneObject.h"
#include "Framework/Ui/UiWidthScaler.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

void SelfScaledHeightMatcher::onFirstFrame() { startRoutine(matchNextFrame(this)); }

engine::Routine SelfScaledHeightMatcher::matchNextFrame(SelfScaledHeightMatcher* self) {
    co_await engine::wait::nextFrame();
    self->match();
}

void SelfScaledHeightMatcher::match() {
    engine::SceneObject& o = *owner();
    const float s = o.localScale().y;
    if (s == 0) return;
    const float y = o.anchoredPosition().y;
    // Has to be read before size.y is overwritten below. There y cancels out: the height becomes
    // (canvas value - 2 * margin) / s.
    const float margin = (Device::DESIGN_HEIGHT - s * (o.rect().size.y + Device::DESIGN_HEIGHT)) / 2;
    o.rect().size.y = (UiWidthScaler::CanvasSizeDeltaY() - (margin - y) - (y + margin)) / s;
}

}  // namespace Quorin

/*
 * Reads the sprite's native size and resizes the image's rectangle to the same aspect, filling one
 * side and letting the other follow. It runs once at the start, directly or through a routine that
 * waits a frame, and fit can be called again after the sprite or the parent changes.
 */
#include "Framework/Ui/ImageSizeFitter.h"

#include "Engine/SceneObject.h"
#include "Engine/Sprites.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

void ImageSizeFitter::resetReferences() { image = owner() ? owner()->getComponent<engine::Image>() : nullptr; }

void ImageSizeFitter::onFirstFrame() {
    if (fitDelayed) startRoutine(fitNextFrame(this));
    else fit();
}

engine::Routine ImageSizeFitter::fitNextFrame(ImageSizeFitter* self) {
    co_await engine::wait::nextFrame();
    self->fit();
}

void ImageSizeFitter::fit() {
    engine::Image* img = image.get();
    if (!img || !img->owner()) return;
    const auto spriteSize = engine::Sprites::nativeSize(img->sprite);
    if (!spriteSize) return;
    // Width over height. With a sprite aspect of 1.5 on a 2400 by 1080 area and screen (aspect
    // 2.22), the width is filled and the size becomes 2400 by 1600.
    const float a = spriteSize->x / spriteSize->y;
    engine::SceneObject& o = *img->owner();
    float W = Device::matchedHeightWidth(), H = Device::matchedHeightHeight();
    if (matchFromParent) {
        const engine::Vector2 p = o.parent() ? o.parent()->rectSize() : engine::Vector2{};
        W = p.x;
        H = p.y;
    }
    // The screen's aspect decides even when matching the parent.
    if (Device::screenAspect() > a) o.rect().size = {W, W / a};
    else o.rect().size = {a * H, H};
}

}  // namespace Quorin

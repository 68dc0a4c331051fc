#pragma once

#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Quorin {

// Sizes an image to cover its parent (or the design canvas matched to the screen's height) while
// keeping its sprite's aspect; the side to fill is chosen by comparing the screen's aspect with
// the sprite's. Fits when it starts, one frame later with fitDelayed. A sprite of unknown size is
// left alone.
class ImageSizeFitter : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    bool fitDelayed = true;
    bool matchFromParent = true;

    void fit();
    // Content set-up: the image on its own object.
    void resetReferences();

protected:
    void onFirstFrame() override;

private:
    static engine::Routine fitNextFrame(ImageSizeFitter* self);
};

}  // namespace Quorin

/*
 * Sets the owner's size once, on its first frame, from the two scales of UiWidthScaler. With equal
 * scales neither branch runs and the authored size stays.
 */
#include "Framework/Ui/ScaledSizeFitter.h"

#include "Engine/SceneObject.h"
#include "Framework/Ui/UiWidthScaler.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

void ScaledSizeFitter::onFirstFrame() {
    const float w = UiWidthScaler::WidthScale(), h = UiWidthScaler::HeightScale();
    if (w < h) owner()->rect().size = {Device::DESIGN_WIDTH, Device::DESIGN_HEIGHT / UiWidthScaler::WidthScaleAll()};
    else if (h < w) owner()->rect().size = {w * Device::DESIGN_WIDTH / h, Device::DESIGN_HEIGHT};
}

}  // namespace Quorin

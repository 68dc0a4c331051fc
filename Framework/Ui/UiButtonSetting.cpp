/*
 * Passes the click to the CanvasGlobal instance; without one, nothing happens.
 */
#include "Framework/Ui/UiButtonSetting.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void UiButtonSetting::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupSetting();
}

}  // namespace Quorin

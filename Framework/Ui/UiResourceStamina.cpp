/*
 * Passes the click to the CanvasGlobal instance, or drops it without one.
 */
#include "Framework/Ui/UiResourceStamina.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void UiResourceStamina::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyStamina();
}

}  // namespace Quorin

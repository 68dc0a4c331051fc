/*
 * Passes a click on to the popup hub, or does nothing without one.
 */
#include "Meta/MetaStarterPack.h"

#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void MetaStarterPack::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyStarterPack();
}

}  // namespace Quorin

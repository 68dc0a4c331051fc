#include "Framework/Ui/UiResourceStamina.h"

#include "Framework/Ui/CanvasGlobal.h"
#include "Helper/StaminaStore.h"

namespace Quorin {

int UiResourceStamina::getValue() const { return StaminaStore::stamina(); }

void UiResourceStamina::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyStamina();
}

void UiResourceStamina::onCreate() { StaminaStore::refreshCounters = &refreshAll; }

}  // namespace Quorin

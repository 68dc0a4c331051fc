/*
 * Hides the button at start when ads are already removed; while enabled, it listens for the
 * purchase that removes it for good.
 */
#include "Meta/StopAdMeta.h"

#include "Engine/SceneObject.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void StopAdMeta::onFirstFrame() {
    if (PurchaseManager::isPurchasedNoAds) owner()->setActive(false);
}

void StopAdMeta::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void StopAdMeta::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void StopAdMeta::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType != PackageType::AdFree) return;
    // Destroys the whole scene object, not just this component; other package types have returned
    // above and leave the button alone.
    ComponentExtensions::invokeDelayed(*this, kDestroyDelay, [this] { engine::SceneObject::destroy(owner()); });
}

void StopAdMeta::onClick() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyRemoveAdPack(false);
}

}  // namespace Quorin

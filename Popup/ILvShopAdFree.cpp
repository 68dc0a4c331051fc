/*
 * Shows the ad-free pack's price, starts its purchase and reacts to the success event. The buy
 * button changes nothing on the row itself; the thank-you dialog comes only from the event, which
 * the row hears while enabled.
 */
#include "Popup/ILvShopAdFree.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/DialogListener.h"

namespace Quorin {

void ILvShopAdFree::onFirstFrame() {
    if (engine::Text* t = textAdFreePackPrice.get()) t->text = PurchaseManager::getFormattedLocalizedPrice(PackageType::AdFree);
}

void ILvShopAdFree::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void ILvShopAdFree::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void ILvShopAdFree::onClickButtonBuyAdFreePack() { PurchaseManager::buyProduct(PackageType::AdFree); }

void ILvShopAdFree::OnEvent(PurchaseSuccessEvent e) {
    // The event is raised for other packages too, so they are filtered out here.
    if (e.packageType != PackageType::AdFree) return;
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) return;
    // The dialog can outlive the row, so its callback holds a handle and does nothing once the row
    // is gone.
    const engine::Handle<engine::SceneObject> row(owner());
    hub->showDialogOneButton(std::string(kDialogTitle), std::string(kDialogContent), std::string(kDialogButton))
        ->onClosedCallback = [row] {
        if (engine::SceneObject* o = row.get()) o->setActive(false);
    };
}

}  // namespace Quorin

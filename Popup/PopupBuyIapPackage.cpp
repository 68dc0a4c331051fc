/*
 * Closes the offer when its own package is bought, listening only while enabled; purchases of
 * other packages leave it open.
 */
#include "Popup/PopupBuyIapPackage.h"

namespace Quorin {

void PopupBuyIapPackage::onEnable() {
    Popup::onEnable();
    EventListening::StartEventListener<PurchaseSuccessEvent>(this);
}

void PopupBuyIapPackage::onDisable() {
    EventListening::StopEventListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

void PopupBuyIapPackage::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType == packageType && closeOnPurchased) Close();
}

}  // namespace Quorin

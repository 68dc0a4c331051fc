/*
 * Shows the ad-free offer and answers its purchase. The button only starts the purchase; the
 * result comes back as a PurchaseSuccessEvent, heard while the panel is enabled, which queues the
 * two claim popups and locks the button. Labels and claims read the same offer amounts, so they
 * agree.
 */
#include "Popup/PanelRemoveAd.h"

#include <functional>
#include <memory>

#include "Engine/PrefStore.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/QueuedTask.h"
#include "Framework/Utility/StringUtility.h"
#include "Framework/Utility/TaskQueue.h"
#include "Helper/CurrencyStore.h"
#include "Popup/PopupClaimReward.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

void PanelRemoveAd::onCreate() {
    if (engine::Text* t = textDiamondAmount.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().adFreeBonusDiamonds);
    if (engine::Text* t = textFreeAdTicketAmount.get())
        t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().adFreeBonusFreeAdTickets);
    if (ButtonText* b = buttonPurchase.get()) {
        // Covers a purchase made before the panel was created; OnEvent locks the button for one
        // made while it is enabled.
        b->setInteractable(!PurchaseManager::isPurchasedNoAds);
        b->setText(PurchaseManager::getFormattedLocalizedPrice(PackageType::AdFree));
    }
}

void PanelRemoveAd::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void PanelRemoveAd::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void PanelRemoveAd::onClickButtonPurchase() { PurchaseManager::buyProduct(PackageType::AdFree); }

void PanelRemoveAd::OnEvent(PurchaseSuccessEvent e) {
    // The event also reports other packages, which must not bring up this offer's claims.
    if (e.packageType != PackageType::AdFree) return;
    // The purchase flow's grant added the bonus; the claims only show it.
    // Outlives the panel: the claims follow each other after the offer has closed.
    static TaskQueue claims(0);
    // Kind and amount are captured by value, because a task may run after OnEvent has returned.
    auto claim = [](RewardResourceKind kind, int amount) {
        return std::make_shared<QueuedTask>([kind, amount](std::function<void()> done) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            if (!hub) {
                // No popup means no closing to wait for, so the task reports its end itself.
                done();
                return;
            }
            // The task ends when its popup closes, which is what holds the ticket claim back until
            // the diamond claim is gone.
            hub->showPopupClaimReward(kind, amount)->setOnClosedListener(std::move(done));
        });
    };
    claims.enqueue(claim(RewardResourceKind::Diamond, PersistenceAsset::offers().adFreeBonusDiamonds));
    claims.enqueue(claim(RewardResourceKind::FreeAdTicket, PersistenceAsset::offers().adFreeBonusFreeAdTickets));
    if (ButtonText* b = buttonPurchase.get()) b->setInteractable(false);
}

}  // namespace Quorin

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

namespace Quorin {

void PanelRemoveAd::onCreate() {
    if (engine::Text* t = textDiamondAmount.get()) t->text = StringUtility::FormatString(kAmountFormat, kDiamonds);
    if (engine::Text* t = textFreeAdTicketAmount.get())
        t->text = StringUtility::FormatString(kAmountFormat, kFreeAdTickets);
    if (ButtonText* b = buttonPurchase.get()) {
        b->setInteractable(!PurchaseManager::isPurchasedNoAds);
        b->setText(PurchaseManager::getFormattedLocalizedPrice(PackageType::AdFree));
    }
}

void PanelRemoveAd::onEnable() { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }

void PanelRemoveAd::onDisable() { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }

void PanelRemoveAd::onClickButtonPurchase() { PurchaseManager::buyProduct(PackageType::AdFree); }

void PanelRemoveAd::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType != PackageType::AdFree) return;
    {
        engine::PrefStore::Batch batch;
        DiamondCurrency::update(kDiamonds, true, false);
        FreeAdTicketCurrency::update(kFreeAdTickets, true, false);
    }
    // Outlives the panel: the claims follow each other after the offer has closed.
    static TaskQueue claims(0);
    auto claim = [](RewardResourceKind kind, int amount) {
        return std::make_shared<QueuedTask>([kind, amount](std::function<void()> done) {
            CanvasGlobal* hub = CanvasGlobal::instance();
            if (!hub) {
                done();
                return;
            }
            hub->showPopupClaimReward(kind, amount)->setOnClosedListener(std::move(done));
        });
    };
    claims.enqueue(claim(RewardResourceKind::Diamond, kDiamonds));
    claims.enqueue(claim(RewardResourceKind::FreeAdTicket, kFreeAdTickets));
    if (ButtonText* b = buttonPurchase.get()) b->setInteractable(false);
}

}  // namespace Quorin

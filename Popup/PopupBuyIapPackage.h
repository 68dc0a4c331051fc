#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The offer of one store package (the starter pack; its content and price are its template's):
// closes itself when the purchase of its package succeeds, unless told not to.
class PopupBuyIapPackage : public Popup, public EventListener<PurchaseSuccessEvent> {
public:
    PackageType packageType = PackageType::None;
    bool closeOnPurchased = true;

    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quorin

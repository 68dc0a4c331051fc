#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The shop's ad-free row: its price, its purchase, and after the purchase a thank-you dialog whose
// closing hides the row.
class ILvShopAdFree : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr std::string_view kDialogTitle = "Ads removed";
    static constexpr std::string_view kDialogContent = "Thank you! Ads will no longer be shown.";
    static constexpr std::string_view kDialogButton = "OK";

    engine::Handle<engine::Text> textAdFreePackPrice;

    void onClickButtonBuyAdFreePack();
    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quorin

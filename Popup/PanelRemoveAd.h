#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The ad-free offer's panel: the resource offers' bonus diamonds and free-ad tickets come with the
// purchase, whose grant adds them; when it succeeds the panel shows their claim popups one after
// the other.
class PanelRemoveAd : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr std::string_view kAmountFormat = "x{0}";

    engine::Handle<engine::Text> textDiamondAmount;
    engine::Handle<engine::Text> textFreeAdTicketAmount;
    engine::Handle<ButtonText> buttonPurchase;

    void onClickButtonPurchase();
    void OnEvent(PurchaseSuccessEvent e) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Quorin

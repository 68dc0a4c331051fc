#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Button.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The daily deal: 1800 diamonds, 25 stamina and 5 free-ad tickets, one a day (the DailyDeal
// counter). It shows its content and the day's count; it is not sold (no product carries it), so
// its button and its purchase listener take no action.
class PanelDailyDeal : public engine::Component, public EventListener<PurchaseSuccessEvent> {
public:
    static constexpr std::string_view kAmountFormat = "x{0}";
    static constexpr std::string_view kBuyCountFormat = "Bought today: {0}/1";

    engine::Handle<engine::Text> textDiamondAmount;
    engine::Handle<engine::Text> textHeartAmount;
    engine::Handle<engine::Text> textFreeAdTicketAmount;
    engine::Handle<engine::Button> buttonBuy;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::Text> textBuyCount;  // may be none

    void onClickButtonPurchase() {}
    void OnEvent(PurchaseSuccessEvent) override {}

protected:
    void onCreate() override;
    void onEnable() override { EventListening::StartEventListener<PurchaseSuccessEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<PurchaseSuccessEvent>(this); }
};

}  // namespace Quorin

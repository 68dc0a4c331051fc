#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// Stamina for diamonds (15 for 60) or for a rewarded ad (5, no daily limit), with the countdown to
// the next natural recovery step while the tank is not full. Either purchase is written into the
// stores in one commit before its reward list shows.
class PopupBuyStamina : public Popup, public EventListener<StaminaUpdatedEvent> {
public:
    static constexpr std::string_view kAdItemId = "stamina_ad";
    static constexpr std::string_view kAmountFormat = "x{0}";
    static constexpr std::string_view kCountdownFormat = "{0} in {1}";
    static constexpr std::string_view kRecoverFormat = "+{0}";
    static constexpr std::string_view kTimerFormat = "{0:00}:{1:00}";

    engine::Handle<engine::Text> textAmountDiamond;
    engine::Handle<engine::Text> textDiamondPrice;
    engine::Handle<engine::Text> textAmountFree;
    engine::Handle<engine::Text> textCountdownTime;
    // Negative: the tank is full; positive: the countdown shows.
    engine::Handle<ItemNode> nodeCountdown_Full;

    void refreshCountdown();
    void onClickButtonBuyWithDiamond();
    void onClickButtonGetAd();

    void OnEvent(StaminaUpdatedEvent) override { refreshCountdown(); }

protected:
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine recoverCountdown(PopupBuyStamina* self);
    engine::RoutineRef countdown_;
};

}  // namespace Quorin

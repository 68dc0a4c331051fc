#pragma once

#include <string_view>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/Popup.h"
#include "Popup/ILvBlackMarket.h"

namespace Quorin {

// The black market: the window's six offers, its countdown (the popup closes when it runs out) and
// the reroll by rewarded ad, three per window; a reroll (new offers, one reroll less) is one
// commit. Filled when it opens.
class PopupBlackMarket : public Popup {
public:
    static constexpr std::string_view kAdItemId = "black_market_refresh";
    static constexpr std::string_view kTimeLeftFormat = "Closes in {0}";
    static constexpr std::string_view kTimerFormat = "{0:00}:{1:00}:{2:00}";
    static constexpr std::string_view kRefreshFormat = "{0}{1}</color>/{2}";
    static constexpr float kRemoveAdOfferDelay = 0.5f;

    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<ButtonText> buttonRefresh;
    std::vector<engine::Handle<ILvBlackMarket>> listItem;  // one per offer, in offer order

    // The popup last opened.
    static PopupBlackMarket* instance() { return instance_.get(); }

    void Open() override;
    void refreshMarket();
    void onClickButtonRefresh();

private:
    static engine::Routine countdownTimeLeft(PopupBlackMarket* self, int seconds);
    engine::RoutineRef countdown_;
    static inline engine::Handle<PopupBlackMarket> instance_;
};

}  // namespace Quorin

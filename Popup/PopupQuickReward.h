#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/Pair.h"

namespace Quorin {

// Five hours of idle production for 30 diamonds, three times a day (the QuickCumulativeReward
// counter). A purchase charges, counts and grants in one store commit, then lists the reward.
class PopupQuickReward : public Popup {
public:
    static constexpr int kPriceDiamond = 30;

    // Authored.
    engine::Handle<engine::Text> textRewardGold;
    engine::Handle<engine::Text> textRewardMagicRune;
    engine::Handle<ButtonText> buttonPurchase;
    engine::Handle<engine::Text> textLimit;  // the button's second label: the daily limit

    Pair<int, int> reward{0, 0};  // gold, magic runes

    void Open() override;
    // Shows the reward and the limit; the button takes taps while a purchase is left today.
    void refreshUi();
    void onClickButtonPurchase();
};

}  // namespace Quorin

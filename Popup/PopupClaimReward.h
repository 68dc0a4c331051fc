#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The claim of one resource reward; the back key is refused. A stand-in that keeps its data until
// its screen is built.
class PopupClaimReward : public Popup {
public:
    RewardResourceKind reward = RewardResourceKind::IngameGold;
    int value = 0;

    void setData(RewardResourceKind kind, int amount) {
        reward = kind;
        value = amount;
    }

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }
};

}  // namespace Quorin

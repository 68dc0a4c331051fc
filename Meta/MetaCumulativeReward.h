#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupCumulativeReward.h"

namespace Quorin {

// The lobby's entrance to the idle reward; hidden until the player has reached the third stage.
class MetaCumulativeReward : public MetaPopupEntrance<PopupCumulativeReward> {
protected:
    void onCreate() override;
};

}  // namespace Quorin

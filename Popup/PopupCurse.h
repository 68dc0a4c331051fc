#pragma once

#include <functional>
#include <memory>

#include "AssetData/WaveBonusAsset.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Popup/BonusSpin.h"

namespace Quorin {

// The curse of the endless dungeon, opened paused by the wave-bonus controller: when its object
// starts it spins to one curse of the battle's list, all equally likely, which the player must
// accept; there is no refusing and no re-roll. The back key is refused.
class PopupCurse : public Popup {
public:
    BonusSpin spinner;  // itemMain, listItemSub, textEffect, buttonConfirm, listVfx, tweenAnimation

    // Set by the opener: receives the curse when it is confirmed.
    std::function<void(const CurseAsset&)> onGetCursed;

    WeightedRandomizer<std::shared_ptr<WaveBonusAsset>> listRatedAsset;

    void onClickButtonConfirm();
    // Bound to the end of the spin's animation.
    void onTweenAnimationComplete();

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

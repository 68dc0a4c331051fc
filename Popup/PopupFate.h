#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Object.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Popup/PopupLearnedSpell.h"
#include "Popup/BonusSpin.h"

namespace engine {
class Button;
}

namespace Quorin {

// The fate draw over the list of spells held, opened paused by the fate button: when its object
// starts it spins to one fate of the battle's list, weighted by grade. Confirm closes it and hands
// the fate to `onClaimFate`. One ad re-spin per popup; the back key is refused.
class PopupFate : public PopupLearnedSpell {
public:
    static constexpr std::string_view kAdItemId = "fate_refresh";
    static constexpr float kRespinDelaySeconds = 0.3f;

    BonusSpin spinner;  // itemFateMain, listItemFateSub, textEffect, buttonConfirm, listVfx, tweenAnimation
    engine::Handle<engine::Button> buttonRefreshAd;

    // Set by the opener: receives the fate when it is confirmed.
    std::function<void(const FateAsset&)> onClaimFate;

    WeightedRandomizer<std::shared_ptr<WaveBonusAsset>> listRatedAsset;
    bool isAdRefreshUsed = false;

    void onClickButtonRefreshAd();
    void onClickButtonConfirm();
    void onTweenAnimationComplete();

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onFirstFrame() override {
        PopupLearnedSpell::onFirstFrame();
        setUp();
    }

private:
    void setUp();
};

}  // namespace Quorin

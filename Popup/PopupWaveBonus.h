#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "AssetData/WaveBonusAsset.h"
#include "Engine/Object.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Utility/WeightedRandomizer.h"
#include "Popup/PopupLearnedSpell.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Quorin {

class ILvWaveBonus;

// The wave-bonus choice over the list of spells held, opened paused by the wave-bonus controller.
// When its object starts it deals its cards from the battle's wave-bonus list, weighted by grade and without replacement
// (bonuses already taken stay eligible); a card left without a bonus is removed, and with no
// bonus at all the popup closes. A pick hands the bonus to `onPickWaveBonus` at once and closes
// the popup 0.95 s later. One ad re-deal per popup; the back key is refused.
class PopupWaveBonus : public PopupLearnedSpell {
public:
    static constexpr std::string_view kAdItemId = "wave_bonus_refresh";
    static constexpr float kRedealDelaySeconds = 0.3f;
    static constexpr float kAdFreeOfferDelaySeconds = 0.8f;

    static PopupWaveBonus* instance() { return instance_.get(); }

    engine::Handle<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Handle<ILvWaveBonus>> listItem;  // in layout order
    engine::Handle<engine::Button> buttonRefreshAd;

    // Set by the opener: receives the picked bonus.
    std::function<void(const WaveBonusAsset&)> onPickWaveBonus;

    WeightedRandomizer<std::shared_ptr<WaveBonusAsset>> listRatedAsset;
    std::vector<float> cardPositions;
    bool isAdRefreshUsed = false;

    void onClickButtonRefreshAd();
    void onSelectCard(ILvWaveBonus& card);

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onCreate() override { instance_ = this; }
    void onFirstFrame() override;

private:
    void setUp();

    static inline engine::Handle<PopupWaveBonus> instance_;
};

}  // namespace Quorin

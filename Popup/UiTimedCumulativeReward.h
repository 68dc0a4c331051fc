#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/UiFocusingBehaviour.h"

namespace Quorin {

// The idle reward: gold and magic runes that pile up in quarter hours (the CumulativeReward
// counter, at most 64), with the time piled up so far, re-read every second (engine time) while
// active and at once when the app comes back. Its button takes what is there; a second button
// opens the quick reward.
class UiTimedCumulativeReward : public UiFocusingBehaviour {
public:
    static constexpr std::int64_t kStepSeconds = 900;
    static constexpr std::string_view kTimeFormat = "{0:00}:{1:00}:{2:00}";
    static constexpr std::string_view kRateFormat = "{0}/h";

    // Authored.
    engine::Handle<engine::Text> textTime;
    engine::Handle<engine::Text> textProduceRateGold;
    engine::Handle<engine::Text> textProduceRateMagicRune;
    engine::Handle<engine::Text> textRewardGold;
    engine::Handle<engine::Text> textRewardMagicRune;
    engine::Handle<ButtonText> buttonGet;

    int lastShownCount = -1;

    void showProduceRate();
    void onFocusRegained();
    void refreshCumulative();
    void onClickButtonGet();
    void onClickButtonQuickReward();
    // The time piled up: whole steps held and the part of the next one waited.
    static std::int64_t accumulatedSeconds(std::int32_t availableCount, std::int64_t secondsToNextStep);

    void onRefocus() override { onFocusRegained(); }

protected:
    // Each time it is enabled (a deactivated widget lost its routine): rates, then the timer.
    void onEnable() override;

private:
    static engine::Routine countCumulativeTime(UiTimedCumulativeReward* self);
};

}  // namespace Quorin

/*
 * Keeps the idle reward display current and pays the reward out. Enabling the widget writes the
 * hourly rates once and starts a routine that refreshes time, button and amounts each second.
 * Taking the reward goes through the reward popup, clears the counter and refreshes again, with
 * lastShownCount deciding when the amounts are rewritten.
 */
#include "Popup/UiTimedCumulativeReward.h"

#include <string>

#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/QuickRewardCalculator.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void UiTimedCumulativeReward::onEnable() {
    showProduceRate();
    onFocusRegained();
}

void UiTimedCumulativeReward::showProduceRate() {
    const Pair<int, int> rate = QuickRewardCalculator::getRewardPerHour();
    if (textProduceRateGold)
        textProduceRateGold->text = StringUtility::FormatString(kRateFormat, NumberFormatter::formatNumber(rate.value1));
    if (textProduceRateMagicRune)
        textProduceRateMagicRune->text =
            StringUtility::FormatString(kRateFormat, NumberFormatter::formatNumber(rate.value2));
}

void UiTimedCumulativeReward::onFocusRegained() {
    // Enabling and regaining focus both come through here, so the old loop is stopped first;
    // otherwise each return to the app would add another one.
    stopAllRoutines();
    if (owner() && owner()->activeInHierarchy()) startRoutine(countCumulativeTime(this));
}

engine::Routine UiTimedCumulativeReward::countCumulativeTime(UiTimedCumulativeReward* self) {
    while (true) {
        self->refreshCumulative();
        co_await engine::wait::seconds(1);
    }
}

std::int64_t UiTimedCumulativeReward::accumulatedSeconds(std::int32_t availableCount, std::int64_t secondsToNextStep) {
    // With 2 steps held and 300 seconds to the next, this is 2 * 900 + (900 - 300) = 2400 seconds.
    return std::int64_t{availableCount} * kStepSeconds + (kStepSeconds - secondsToNextStep);
}

void UiTimedCumulativeReward::refreshCumulative() {
    const RewardSnapshot snapshot = TimedRewardManager::getRewardSnapshot(TimedRewardId::CumulativeReward, true);
    if (buttonGet) buttonGet->setInteractable(snapshot.availableCount > 0);
    if (textTime)
        textTime->text = StringUtility::formatTimerHours(
            accumulatedSeconds(snapshot.availableCount, snapshot.secondsToNext), kTimeFormat);
    // Amounts change only with whole steps, so they are rewritten only when the count differs. The
    // initial -1 matches no real count, which makes the first refresh fill them in.
    if (snapshot.availableCount != lastShownCount) {
        const Pair<int, int> current = QuickRewardCalculator::getCurrentReward();
        if (textRewardGold) textRewardGold->text = NumberFormatter::formatNumber(current.value1);
        if (textRewardMagicRune) textRewardMagicRune->text = NumberFormatter::formatNumber(current.value2);
        lastShownCount = snapshot.availableCount;
    }
}

void UiTimedCumulativeReward::onClickButtonGet() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    // Read afresh: the shown amount may be a second old, and a tap may come twice.
    if (!hub || TimedRewardManager::getRewardSnapshot(TimedRewardId::CumulativeReward, false).availableCount <= 0) return;
    {
        engine::PrefStore::Batch batch;
        // The amounts are read before the counter is cleared below, since they come from what has
        // piled up. The batch spans both the payout and the clearing, and closes before the
        // refresh.
        const Pair<int, int> current = QuickRewardCalculator::getCurrentReward();
        hub->showPopupListPackageReward(
            {PackageItem(RewardType::Gold, current.value1, 0), PackageItem(RewardType::MagicRune, current.value2, 0)},
            std::string(NumberFormatter::kPlainSuffix), true);
        TimedRewardManager::clearRemainingReward(TimedRewardId::CumulativeReward);
    }
    // Updates the button and amounts right away instead of waiting for the routine's next pass.
    refreshCumulative();
}

void UiTimedCumulativeReward::onClickButtonQuickReward() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupQuickReward();
}

}  // namespace Quorin

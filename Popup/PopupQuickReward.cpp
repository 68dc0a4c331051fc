/*
 * Each refresh computes the reward, keeps it in a field and shows it. A purchase pays out that
 * stored pair, so the player receives the amounts that were on screen, and then refreshes for the
 * next one.
 */
#include "Popup/PopupQuickReward.h"

#include <string>
#include <vector>

#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/CurrencyStore.h"
#include "Helper/QuickRewardCalculator.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void PopupQuickReward::Open() {
    Popup::Open();
    refreshUi();
}

void PopupQuickReward::refreshUi() {
    reward = QuickRewardCalculator::getOneTimeQuickReward();
    if (textRewardGold) textRewardGold->text = NumberFormatter::formatNumber(reward.value1);
    if (textRewardMagicRune) textRewardMagicRune->text = NumberFormatter::formatNumber(reward.value2);
    const bool available =
        TimedRewardManager::getRewardSnapshot(TimedRewardId::QuickCumulativeReward, false).availableCount > 0;
    if (buttonPurchase) buttonPurchase->setInteractable(available);
    if (textLimit) textLimit->text = TimedRewardManager::getStringRewardLimitTimedCycle(TimedRewardId::QuickCumulativeReward);
}

void PopupQuickReward::onClickButtonPurchase() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    // A tap that reaches a used-up button (or comes twice in a frame) buys nothing.
    if (!hub || TimedRewardManager::getRewardSnapshot(TimedRewardId::QuickCumulativeReward, false).availableCount <= 0)
        return;
    {
        // The inner block ends the batch before the refresh below. A failed charge leaves first,
        // so neither the counter nor the reward is touched.
        engine::PrefStore::Batch batch;
        if (!DiamondCurrency::tryToConsume(kPriceDiamond)) return;
        TimedRewardManager::countToNextReward(TimedRewardId::QuickCumulativeReward, 1);
        // The final true makes this call save the lines as well as list them, which is why it
        // belongs inside the batch.
        hub->showPopupListPackageReward({PackageItem(RewardType::Gold, reward.value1, 0),
                                         PackageItem(RewardType::MagicRune, reward.value2, 0)},
                                        std::string(NumberFormatter::kPlainSuffix), true);
    }
    // Updates the limit text and turns the button off if that was the last purchase.
    refreshUi();
}

}  // namespace Quorin

/*
 * Fills the daily deal's amounts from the offers table, and its buy button and count from one
 * snapshot of the DailyDeal counter, all in onCreate.
 */
#include "Popup/PanelDailyDeal.h"

#include "Framework/Utility/StringUtility.h"
#include "Helper/TimedRewardManager.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

void PanelDailyDeal::onCreate() {
    if (engine::Text* t = textDiamondAmount.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().dailyDealDiamonds);
    if (engine::Text* t = textHeartAmount.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().dailyDealHearts);
    if (engine::Text* t = textFreeAdTicketAmount.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().dailyDealFreeAdTickets);
    const std::int32_t left = TimedRewardManager::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount;
    if (engine::Button* b = buttonBuy.get()) b->setInteractable(left > 0);
    // Counts purchases against a limit of one: 1 left shows 0 with the button enabled, 0 left
    // shows 1 with it disabled.
    if (engine::Text* t = textBuyCount.get()) t->text = StringUtility::FormatString(kBuyCountFormat, 1 - left);
}

}  // namespace Quorin

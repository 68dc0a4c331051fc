/*
 * Draws the free-ad ticket store and pays out its tickets. refreshRows reads the balance, the pack
 * list, the offer amounts and the three daily counters afresh and writes them into the rows. The
 * canClaim tests decide whether a free row may pay, and a passed test leads to claim, which counts
 * the reward, adds the tickets, redraws and shows the claim popup. Diamond packs take a separate
 * path through FreeAdTicketCurrency::buyPack.
 */
#include "Popup/PopupFreeAdTicket.h"

#include <algorithm>

#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/CurrencyStore.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/PopupClaimReward.h"
#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

std::int32_t available(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount; }

// A missing row, text or button is skipped, so a layout may leave one out.
void setRow(ILvFreeAdTicket* row, const std::string& condition, bool interactable) {
    if (!row) return;
    if (engine::Text* t = row->textCondition.get()) t->text = condition;
    if (engine::Button* b = row->button.get()) b->setInteractable(interactable);
}

}  // namespace

void PopupFreeAdTicket::onCreate() { refreshRows(); }

void PopupFreeAdTicket::Open() {
    Popup::Open();
    refreshRows();
}

// The counter is read downwards: the row text shows 4 minus the count, so 1 stands for three ads
// watched and 2 or more for ads still due. At 0 the claim is refused too, hence == and not >.
bool PopupFreeAdTicket::canClaimAd() { return available(TimedRewardId::FreeAdTicketWatchAd) == 1; }

// The time test alone would stay true for the rest of the day after a claim, so the counter is
// asked as well.
bool PopupFreeAdTicket::canClaim30Mins() {
    return DateUtility::getNowOnlineTimeInDay() >= kOnlineSeconds && available(TimedRewardId::FreeAdTicket30Mins) > 0;
}

bool PopupFreeAdTicket::canClaimBuyGem() { return available(TimedRewardId::FreeAdTicketBuyGem) == 1; }

void PopupFreeAdTicket::refreshTicketCount() {
    if (engine::Text* t = textAmount.get()) t->text = NumberFormatter::shortenAmount1K(FreeAdTicketCurrency::value());
}

void PopupFreeAdTicket::refreshRows() {
    refreshTicketCount();
    const auto& packs = FreeAdTicketCurrency::listPack();
    // Bounded by both lists, since the layout and the store may differ in length; a row without a
    // pack is left as it was.
    for (std::size_t i = 0; i < listItemPack.size() && i < packs.size(); ++i) {
        ILvFreeAdTicket* row = listItemPack[i].get();
        if (!row) continue;
        if (engine::Text* t = row->textAmount.get())
            t->text = NumberFormatter::shortenAmount1K(packs[i].ticketAmount, kPackPrefix);
        if (engine::Text* t = row->textPrice.get())
            t->text = NumberFormatter::shortenAmount10K(packs[i].diamondPrice, kPackPrefix);
        // Packs have no condition to meet, so the whole object of that text is hidden, not just
        // emptied.
        if (engine::Text* t = row->textCondition.get()) t->owner()->setActive(false);
    }
    if (engine::Text* t = textRewardAmountAd.get()) t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().freeAdTicketsForAds);
    if (engine::Text* t = textRewardAmount30Mins.get())
        t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().freeAdTicketsForPlaying);
    if (engine::Text* t = textRewardAmountBuyGem.get())
        t->text = StringUtility::FormatString(kAmountFormat, PersistenceAsset::offers().freeAdTicketsForPurchase);

    const std::int32_t ads = available(TimedRewardId::FreeAdTicketWatchAd);
    // The max keeps the text at 3/3 once the count is 0: counts of 3, 2, 1 and 0 show 1, 2, 3 and
    // 3, and the button is live at 1 alone.
    setRow(itemAd.get(), StringUtility::FormatString(kAdConditionFormat, 4 - std::max(ads, 1)), ads == 1);
    const int online = DateUtility::getNowOnlineTimeInDay();
    // Whole minutes, rounded down and capped: 1799 seconds show 29, 1800 and more show 30.
    setRow(item30Mins.get(), StringUtility::FormatString(k30MinsConditionFormat, online < kOnlineSeconds ? online / 60 : 30),
           canClaim30Mins());
    const std::int32_t buys = available(TimedRewardId::FreeAdTicketBuyGem);
    // Same reading as the ad row with one step: a count of 2 shows 0/1, while 1 and 0 both show
    // 1/1.
    setRow(itemBuyGem.get(), StringUtility::FormatString(kBuyGemConditionFormat, 2 - std::max(buys, 1)), buys == 1);
}

void PopupFreeAdTicket::onClickButtonBuyWithDiamond(int index) {
    const auto& packs = FreeAdTicketCurrency::listPack();
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size()) return;
    // A refused purchase ends here, with no popup and no redraw.
    if (!FreeAdTicketCurrency::buyPack(index)) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showPopupClaimReward(RewardResourceKind::FreeAdTicket, packs[static_cast<std::size_t>(index)].ticketAmount);
    refreshTicketCount();
}

// Does not test the right to claim; callers must have asked the matching canClaim first.
void PopupFreeAdTicket::claim(TimedRewardId id, std::int32_t tickets) {
    {
        // The inner scope ends the batch before the redraw and the claim popup, so both follow the
        // finished commit.
        engine::PrefStore::Batch batch;
        TimedRewardManager::countToNextReward(id, 1);
        FreeAdTicketCurrency::update(tickets, true, true);
    }
    refreshRows();
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupClaimReward(RewardResourceKind::FreeAdTicket, tickets);
}

// Each claim is asked again at the tap: the button may stand from before midnight or before the
// clock was moved.
void PopupFreeAdTicket::onClickButtonClaimAd() {
    if (canClaimAd()) claim(TimedRewardId::FreeAdTicketWatchAd, PersistenceAsset::offers().freeAdTicketsForAds);
}

void PopupFreeAdTicket::onClickButtonClaim30Mins() {
    if (canClaim30Mins()) claim(TimedRewardId::FreeAdTicket30Mins, PersistenceAsset::offers().freeAdTicketsForPlaying);
}

void PopupFreeAdTicket::onClickButtonClaimBuyGem() {
    if (canClaimBuyGem()) claim(TimedRewardId::FreeAdTicketBuyGem, PersistenceAsset::offers().freeAdTicketsForPurchase);
}

}  // namespace Quorin

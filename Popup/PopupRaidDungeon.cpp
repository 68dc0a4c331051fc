/*
 * The chosen ticket count drives the screen: setData picks the dungeon, the step buttons change
 * the count, and refresh reads the owned tickets again, pulls the count back into range and
 * updates the button. A raid pays with the chosen count and draws its reward in the purchase
 * callback.
 */
#include "Popup/PopupRaidDungeon.h"

#include <algorithm>
#include <string>

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/DungeonManager.h"
#include "Helper/PackageRewardService.h"
#include "Popup/ILvSelectDungeon.h"

namespace Quorin {

namespace {

void showOnlyFor(const std::vector<engine::Handle<engine::SceneObject>>& list, bool shown) {
    for (const auto& object : list)
        if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void PopupRaidDungeon::setData(DungeonType type) {
    dungeonType_ = type;
    showOnlyFor(listUiGoldDungeon, type == DungeonType::Gold);
    showOnlyFor(listUiSoulDungeon, type == DungeonType::Soul);
    showOnlyFor(listUiTimeDungeon, type == DungeonType::Time);
    if (engine::Text* best = bestScore.get()) best->owner()->setActive(type == DungeonType::Time);
    if (engine::Text* title = textTitle.get()) title->text = DungeonManager::getDungeonName(type);
    // The range is asked for without a ticket count, and refresh leaves it alone, so the text
    // stays the same while tickets are added.
    rewardRange_ = DungeonManager::getRaidRewardRange(type);
    if (engine::Text* reward = textRewardAmount.get())
        reward->text = StringUtility::FormatString(kRewardRangeFormat, rewardRange_.min, rewardRange_.max);
    // The count is not reset on a change of dungeon, only held to the new limit: 5 chosen with 2
    // owned here becomes 2.
    refresh();
}

void PopupRaidDungeon::refresh() {
    ownedTickets_ = ILvSelectDungeon::ownedTickets(dungeonType_);
    if (dungeonType_ == DungeonType::Time)
        if (engine::Text* best = bestScore.get())
            best->text = StringUtility::FormatString(kBestScoreFormat, DungeonManager::getMaxClearedStage(dungeonType_));
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds.
    ticketCount_ = std::clamp(ticketCount_, 0, std::max(ownedTickets_, 0));
    if (engine::Text* tickets = textTicketAmount.get())
        tickets->text = StringUtility::FormatString(kTicketFormat, ticketCount_, ownedTickets_);
    if (engine::Button* button = buttonRaid.get()) button->setInteractable(ticketCount_ > 0);
}

void PopupRaidDungeon::onClickButtonToUpdateTicket(std::int32_t amount) {
    // Summed wide: a huge step must not wrap around past the ends.
    const std::int64_t wanted = static_cast<std::int64_t>(ticketCount_) + amount;
    // With 2 chosen and 5 owned, a step of 2147483647 sums to 2147483649 and is held to 5; a step
    // of -10 ends at 0.
    ticketCount_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, 0, std::max(ownedTickets_, 0)));
    refresh();
}

void PopupRaidDungeon::onClickButtonRaid() {
    if (ticketCount_ <= 0) return;
    const PackagePricing price(DungeonManager::dungeonTypeToCurrency(dungeonType_), ticketCount_);
    const DungeonType type = dungeonType_;
    const MinMaxInt range = DungeonManager::getRaidRewardRange(type, ticketCount_);
    // The type and range are captured by value and the popup is not captured at all, so the
    // callback does not depend on this screen. The draw happens inside it, once the price is paid.
    PackageRewardService::checkToBuyWithPricingNonIap(price, [type, range] {
        const PackageItem reward(DungeonManager::dungeonTypeToRewardType(type), range.random(), 0);
        if (CanvasGlobal* hub = CanvasGlobal::instance())
            hub->showPopupListPackageReward({reward}, std::string(kRewardDescription), true);
        else
            PackageRewardService::saveReward(reward);  // paid for: granted even with nothing to show it
    });
    // Reads the tickets left after the payment: 3 of 3 spent gives 0 owned, a count of 0 and a
    // disabled button.
    refresh();
}

}  // namespace Quorin

/*
 * Shows a dungeon's name and cleared count, and guards its enter and raid buttons. Entering goes
 * through the ticket check, then either straight into the time dungeon or on to the stage popup.
 * The static checks take the type or stage as an argument, so they also serve callers without a
 * row.
 */
#include "Popup/ILvSelectDungeon.h"

#include <string>

#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/CurrencyStore.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Popup/PopupSelectDungeon.h"

namespace Quorin {

void ILvSelectDungeon::onFirstFrame() {
    if (engine::Text* text = textClearedStage.get())
        text->text = NumberFormatter::formatNumber(DungeonManager::getMaxClearedStage(dungeonType));
    if (engine::Text* title = textTitle.get()) title->text = DungeonManager::getDungeonName(dungeonType);
}

std::int32_t ILvSelectDungeon::ownedTickets(DungeonType type) {
    // Types without a ticket of their own fall to the default and count gold tickets.
    switch (type) {
        case DungeonType::Soul: return SoulDungeonTicketCurrency::value();
        case DungeonType::Time: return TimeDungeonTicketCurrency::value();
        default: return GoldDungeonTicketCurrency::value();
    }
}

bool ILvSelectDungeon::checkTicket(DungeonType type) {
    if (ownedTickets(type) > 0) return true;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupGetDungeonTicket();
    return false;
}

bool ILvSelectDungeon::checkToEnter(const StageInfo& stageInfo) {
    // The ticket check must come first: with no ticket it opens the offer, and the short circuit
    // keeps the session from trying to enter.
    return checkTicket(DungeonManager::getDungeonType(stageInfo.stageId)) &&
           GameSession::checkToEnterGameDungeon(stageInfo);
}

void ILvSelectDungeon::onClickButtonEnter() {
    if (dungeonType == DungeonType::Time) {
        // The time dungeon has no map to pick from here, so its stage at index 0 is used; the
        // selector is told only once entry succeeded.
        if (!checkToEnter(DungeonManager::getStageInfo(DungeonType::Time, 0))) return;
        if (PopupSelectDungeon* selector = PopupSelectDungeon::instance()) selector->onEnterGame();
        return;
    }
    // This only checks that a ticket is held; opening the stage popup spends none here.
    if (!checkTicket(dungeonType)) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupDungeonStage(dungeonType);
}

void ILvSelectDungeon::onClickButtonRaid() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) return;
    // A raid needs at least one cleared stage: 0 gives the toast, 1 opens the raid popup.
    if (DungeonManager::getMaxClearedStage(dungeonType) <= 0) {
        hub->showToast(std::string(kRaidNeedsClearText), kToastSeconds);
        return;
    }
    hub->showPopupRaidDungeon(dungeonType);
}

}  // namespace Quorin

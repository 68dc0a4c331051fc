/*
 * Takes the selector off screen, then stops lobby input if a lobby exists.
 */
#include "Popup/PopupSelectDungeon.h"

#include "Game/Lobby/LobbyMainPanel.h"

namespace Quorin {

void PopupSelectDungeon::onEnterGame() {
    Close();
    if (LobbyMainPanel* lobby = LobbyMainPanel::instance()) lobby->blockInput();
}

}  // namespace Quorin

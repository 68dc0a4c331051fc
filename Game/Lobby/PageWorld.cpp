/*
 * Starts the reached stage from the World page, then stops the lobby taking touches if entry was
 * granted.
 */
#include "Game/Lobby/PageWorld.h"

#include <algorithm>

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"

namespace Quorin {

void PageWorld::onClickButtonEnter() {
    const std::int32_t last = StageProgress::totalStageCount() - 1;
    // With 10 stages a reached index of 10 becomes 9. With none, last is -1, and raising it to 0
    // keeps the clamp's bounds in order.
    const std::int32_t stage = std::clamp(StageProgress::reachedIndex(), 0, std::max(last, 0));
    if (!GameSession::checkToEnterGameStage(stage)) return;
    if (LobbyMainPanel* lobby = LobbyMainPanel::instance()) lobby->blockInput();
}

}  // namespace Quorin

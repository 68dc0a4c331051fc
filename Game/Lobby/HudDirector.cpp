/*
 * Toggles the blocks of `mapHud`; a kind with no entry hides them all.
 */
#include "Game/Lobby/HudDirector.h"

namespace Quorin {

void HudDirector::OnEvent(UpdateLobbyHudEvent e) {
    for (const auto& [kind, hud] : mapHud)
        if (engine::SceneObject* o = hud.get()) o->setActive(kind == e.lobbyHud);
}

}  // namespace Quorin

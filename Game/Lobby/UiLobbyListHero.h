#pragma once

#include "Game/Lobby/ILvLobbyHero.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// Every hero of the registry as a row under `layout`, built once at its first frame, in registry
// order; the picked hero's row is then tapped, which selects it.
class UiLobbyListHero : public LobbyLevelledCardList<ILvLobbyHero> {
protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

#pragma once

#include "Game/Lobby/ILvLobbyRelic.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// Every relic of the registry (sorted by grade by the relic store) as a row under `layout`, built
// once at its first frame; one frame later the first row is tapped, which selects its relic.
class UiLobbyListRelic : public LobbyLevelledCardList<ILvLobbyRelic> {
protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

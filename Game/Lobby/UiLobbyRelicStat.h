#pragma once

#include <cstdint>

#include "AssetData/RelicAsset.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// A relic's name and effect at one level, which need not be the relic's own (the simulation).
class UiLobbyRelicStat : public LobbyLevelledCardStat {
public:
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textEffect;

    void simulate(const RelicAsset& relicAsset, std::int32_t level);
};

}  // namespace Quorin

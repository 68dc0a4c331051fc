#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Game/Lobby/LobbyLevelledCard.h"

namespace Quorin {

// A hero's battle stats at one level, which need not be the hero's own (the level simulation).
class UiLobbyHeroStat : public LobbyLevelledCardStat {
public:
    static constexpr std::string_view kPercentFormat = "{0}%";

    engine::Handle<engine::Text> textAttack;
    engine::Handle<engine::Text> textCritRate;
    engine::Handle<engine::Text> textCritDamage;
    engine::Handle<engine::Text> textReroll;
    engine::Handle<engine::Text> textStartCoin;

    void simulate(HeroGrade grade, std::int32_t level);
};

}  // namespace Quorin

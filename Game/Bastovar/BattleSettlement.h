#pragma once

#include <vector>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "AssetData/Vocabulary/BattleResult.h"

namespace Quorin {

class GcBastovar;

// What a finished battle earns and the progress it leaves: the stage's rewards scaled by how far
// the player got (or the dungeon's reward), a relic for a stage win, the stage reached, the best
// wave and the dungeon cleared. The director settles once, when the battle ends, inside the same
// store commit as the quest win and the completed-game count; the result screen only shows it.
struct BattleSettlement {
    // Stage wins below this stage id draw their relic from the premium grade table.
    static constexpr std::int32_t kPremiumRelicBelowStageId = 10;

    bool isWin = false;
    bool isDungeon = false;
    DungeonType dungeonType = DungeonType::Gold;  // read only in a dungeon
    std::vector<PackageItem> listReward;          // as granted

    // Decides the rewards of the session's stage as `director` ended it with `result`.
    static BattleSettlement decide(const GcBastovar& director, BattleResult result);
    // Grants the rewards and records the progress; the caller holds the commit.
    void grantAndRecord(const GcBastovar& director) const;
};

}  // namespace Quorin

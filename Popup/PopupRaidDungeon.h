#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The raid of a dungeon. A stand-in that keeps its data until its screen is built.
class PopupRaidDungeon : public Popup {
public:
    DungeonType dungeonType = DungeonType::Gold;

    void setData(DungeonType type) { dungeonType = type; }
};

}  // namespace Quorin

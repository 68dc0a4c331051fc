#pragma once

#include "AssetData/Vocabulary.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The stages of one dungeon, one template per dungeon type. A stand-in that keeps its data until
// its screen is built.
class PopupDungeonStage : public Popup {
public:
    DungeonType dungeonType = DungeonType::Gold;

    void setData(DungeonType type) { dungeonType = type; }
};

}  // namespace Quorin

#pragma once

#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Popup/ILvNodeDungeon.h"
#include "Popup/StageMapPopup.h"

namespace engine {
class Text;
}

namespace Quorin {

class ILvDungeonStageMap;
class PopupDungeonStage;

// The stage map of the gold or the soul dungeon (one template per dungeon type), with the enter
// button of the selected stage. The nodes are built by setData.
class PopupDungeonStage : public StageMapPopup<PopupDungeonStage, ILvNodeDungeon> {
public:
    // Authored.
    engine::Handle<engine::Text> textTitle;
    std::vector<engine::Handle<ILvDungeonStageMap>> listMap;

    DungeonType dungeonType() const { return dungeonType_; }

    void setData(DungeonType type);
    void onSelectedStageToPlay(ILvNodeDungeon* item);
    // Enters the selected stage for one ticket; on success the dungeon selector closes and this
    // popup kCloseDelay later.
    void onClickButtonEnter();

private:
    DungeonType dungeonType_ = DungeonType::Gold;
};

}  // namespace Quorin

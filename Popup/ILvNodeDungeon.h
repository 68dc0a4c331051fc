#pragma once

#include <cstdint>

#include "Engine/Object.h"
#include "Helper/StageInfo.h"
#include "Popup/StageNode.h"

namespace Quorin {

// One stage of a dungeon's map, for the dungeon of the open PopupDungeonStage. A tap selects it
// for the enter button, a second tap unselects it.
class ILvNodeDungeon : public StageNode {
public:
    static ILvNodeDungeon* selectedNode() { return selectedNode_.get(); }

    void setData(std::int32_t mapIndex, std::int32_t indexInMap);
    const StageInfo& stageInfo() const { return stageInfo_; }

    void onClick();

private:
    StageInfo stageInfo_;
    static inline engine::Handle<ILvNodeDungeon> selectedNode_;
};

}  // namespace Quorin

#pragma once

#include <cstdint>

#include "Engine/Object.h"
#include "Helper/StageInfo.h"
#include "Popup/StageNode.h"

namespace engine {
class Text;
}

namespace Quorin {

class ItemNode3;

// One stage of a world map: its state and number, and its progression chest with the diamonds it
// holds. A tap selects it for the enter button, a second tap unselects it.
class ILvNodeStage : public StageNode {
public:
    // Authored.
    engine::Handle<ItemNode3> nodeRewardChest;
    engine::Handle<engine::Text> textRewardValue;

    // The node the player picked, across every selector that is built; none when unselected.
    static ILvNodeStage* selectedNode() { return selectedNode_.get(); }

    void setData(const StageInfo& stageInfo);
    std::int32_t stageIndex() const { return stageIndex_; }
    const StageInfo& stageInfo() const { return stageInfo_; }

    void onClick();
    // Grants the chest's diamonds and marks it claimed, in one commit; only a ready chest (its
    // stage passed, not yet claimed) gives anything.
    void onClickToClaimReward();

private:
    StageInfo stageInfo_;
    std::int32_t stageIndex_ = 0;
    static inline engine::Handle<ILvNodeStage> selectedNode_;
};

}  // namespace Quorin

/*
 * Fills one world map node from stored stage progress and pays out its chest. setData resolves the
 * stage index first, and the node's state, chest and amount all follow from it; the tap and claim
 * handlers then work on what setData stored. One static handle holds the selection for all nodes.
 */
#include "Popup/ILvNodeStage.h"

#include "Engine/PrefStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupSelectStage.h"

namespace Quorin {

void ILvNodeStage::setData(const StageInfo& stageInfo) {
    stageIndex_ = StageProgress::getStageIndexFromStageInfo(stageInfo);
    // The whole record (ids included), whatever part of it the caller filled in.
    stageInfo_ = StageProgress::getStageInfo(stageIndex_);
    const PopupSelectStage* popup = PopupSelectStage::instance();
    const engine::Color locked = popup ? popup->colorStageLocked : engine::Color::white();
    const engine::Color unlocked = popup ? popup->colorStageUnlocked : engine::Color::white();
    // The label counts from 1, so the node at index 0 in its map shows 1.
    showReaching(StageProgress::getReachingState(stageIndex_), stageInfo_.indexInMap + 1,
                 StageProgress::isReachedToStage(stageIndex_), locked, unlocked);
    if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(StageProgress::getRewardChestState(stageIndex_, 0));
    if (engine::Text* value = textRewardValue.get())
        value->text = NumberFormatter::formatNumber(StageProgress::getRewardAmount(stageInfo_));
    // Filling a node again keeps its mark if it is the picked one.
    setSelectedMarker(selectedNode_.get() == this);
}

void ILvNodeStage::onClick() { tap(this, selectedNode_, PopupSelectStage::instance()); }

void ILvNodeStage::onClickToClaimReward() {
    // The state is read from the store again at the tap, not from the chest shown, so a second tap
    // after a claim grants nothing.
    if (StageProgress::getRewardChestState(stageIndex_, 0) != TriState::State2) return;
    const std::int32_t diamonds = StageProgress::getRewardAmount(stageInfo_);
    {
        // The diamonds and the claimed mark are one step: both land or neither does.
        engine::PrefStore::Batch batch;
        // Without a hub nothing is granted, so the return also skips the claimed mark and the
        // chest stays ready.
        if (CanvasGlobal* hub = CanvasGlobal::instance())
            hub->showPopupListPackageReward(RewardType::Diamond, diamonds, std::string(PopupSelectStage::kChestDescription),
                                            true);
        else
            return;
        StageProgress::setIsStageProgressionChestClaimed(stageIndex_, 0);
    }
    // Redrawn only after the batch has closed, and only when the grant was made.
    if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(TriState::State3);
}

}  // namespace Quorin

/*
 * Fills one dungeon stage node from the stage record and clear progress of the open popup's
 * dungeon type, and passes taps to the shared selection.
 */
#include "Popup/ILvNodeDungeon.h"

#include "Helper/DungeonManager.h"
#include "Popup/PopupDungeonStage.h"

namespace Quorin {

void ILvNodeDungeon::setData(std::int32_t mapIndex, std::int32_t indexInMap) {
    const PopupDungeonStage* popup = PopupDungeonStage::instance();
    // Without an open popup the node falls back to the gold dungeon and white colours.
    const DungeonType type = popup ? popup->dungeonType() : DungeonType::Gold;
    stageInfo_ = DungeonManager::getStageInfo(type, mapIndex, indexInMap);
    const std::int32_t cleared = DungeonManager::getMaxClearedStage(type);
    // With 3 as the highest cleared stage, the flag is true for stage indexes 0 to 2; index 0 in
    // the map shows number 1.
    showReaching(DungeonManager::getClearedStage(type, stageInfo_.stageIndex), indexInMap + 1,
                 stageInfo_.stageIndex < cleared, popup ? popup->colorStageLocked : engine::Color::white(),
                 popup ? popup->colorStageUnlocked : engine::Color::white());
    setSelectedMarker(selectedNode_.get() == this);
}

void ILvNodeDungeon::onClick() { tap(this, selectedNode_, PopupDungeonStage::instance()); }

}  // namespace Quorin

/*
 * Builds the stage map of one dungeon type and enters the stage the player selects. setData
 * gathers the nodes of every map into listNode_, a selection brings up the enter button, and that
 * button works on selectedNode_.
 */
#include "Popup/PopupDungeonStage.h"

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Helper/DungeonManager.h"
#include "Helper/GameSession.h"
#include "Popup/ILvDungeonStageMap.h"
#include "Popup/PopupSelectDungeon.h"

namespace Quorin {

void PopupDungeonStage::setData(DungeonType type) {
    dungeonType_ = type;
    if (engine::Text* title = textTitle.get()) title->text = DungeonManager::getDungeonName(type);
    // Cleared before the prefab check, so no nodes of an earlier type stay listed.
    listNode_.clear();
    const engine::SceneObject* prefab = prefabNodeStage.get();
    if (!prefab) return;
    const std::vector<DungeonMapInfo>& maps = DungeonManager::getListMapInfo(type);
    // Stops at the shorter list: with 5 map infos and 3 authored maps, only the first 3 are
    // filled.
    for (std::size_t i = 0; i < maps.size() && i < listMap.size(); ++i) {
        ILvDungeonStageMap* map = listMap[i].get();
        if (!map) continue;
        map->setData(static_cast<std::int32_t>(i), maps[i], *prefab);
        for (const auto& node : map->listNodeStage()) listNode_.push_back(node);
    }
}

void PopupDungeonStage::onSelectedStageToPlay(ILvNodeDungeon* item) {
    // stageIndex counts from 0, the number on the button from 1.
    showEnterButton(item, item->stageInfo().stageIndex + 1);
}

void PopupDungeonStage::onClickButtonEnter() {
    const ILvNodeDungeon* node = selectedNode_.get();
    if (!node || isClosing()) return;
    // Taken before entry, so that closeAfterEntry gets a handle and not a bare pointer to a popup
    // that entering might destroy.
    const engine::Handle<PopupDungeonStage> self(this);
    if (!GameSession::checkToEnterGameDungeon(node->stageInfo())) return;
    if (!closeAfterEntry(self)) return;
    if (PopupSelectDungeon* selector = PopupSelectDungeon::instance()) selector->onEnterGame();
}

}  // namespace Quorin

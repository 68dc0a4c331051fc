/*
 * Fills the authored chapter maps from the stage progress at the first frame and gathers their
 * nodes into one list. Picking a node shows its stamina cost and the enter button; the button then
 * tries to enter the selected stage.
 */
#include "Popup/PopupSelectStage.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/ILvStageMap.h"

namespace Quorin {

void PopupSelectStage::onFirstFrame() {
    const engine::SceneObject* prefab = prefabNodeStage.get();
    if (!prefab) return;
    const std::vector<MapInfo>& maps = StageProgress::listMapInfo();
    // The shorter list ends the loop, and an empty slot is skipped without shifting the chapters
    // after it.
    for (std::size_t i = 0; i < maps.size() && i < listMap.size(); ++i) {
        ILvStageMap* map = listMap[i].get();
        if (!map) continue;
        map->setData(static_cast<std::int32_t>(i), maps[i], *prefab);
        for (const auto& node : map->listNodeStage()) listNode_.push_back(node);
    }
}

void PopupSelectStage::onSelectedStageToPlay(ILvNodeStage* item) {
    if (engine::Text* text = textEnterStamina.get())
        text->text = std::to_string(StaminaStore::getStaminaCostForStage(item->stageInfo().stageId));
    showEnterButton(item, item->stageIndex() + 1);
}

void PopupSelectStage::onClickButtonEnter() {
    const ILvNodeStage* node = selectedNode_.get();
    if (!node || isClosing()) return;
    const engine::Handle<PopupSelectStage> self(this);
    // A refused entry leaves the popup open and the lobby usable.
    if (!GameSession::checkToEnterGameStage(node->stageIndex())) return;
    if (LobbyMainPanel* lobby = LobbyMainPanel::instance()) lobby->blockInput();
    closeAfterEntry(self);
}

}  // namespace Quorin

#include "Popup/PopupSelectStage.h"

#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/ILvNodeStage.h"
#include "Popup/ILvStageMap.h"
#include "Popup/StageEnterButton.h"

namespace Quorin {

void PopupSelectStage::onFirstFrame() {
    const engine::SceneObject* prefab = prefabNodeStage.get();
    if (!prefab) return;
    const std::vector<MapInfo>& maps = StageProgress::listMapInfo();
    for (std::size_t i = 0; i < maps.size() && i < listMap.size(); ++i) {
        ILvStageMap* map = listMap[i].get();
        if (!map) continue;
        map->setData(static_cast<std::int32_t>(i), maps[i], *prefab);
        for (const auto& node : map->listNodeStage()) listNode_.push_back(node);
    }
}

void PopupSelectStage::onSelectedStageToPlay(ILvNodeStage* item) {
    selectedNode_ = engine::Handle<ILvNodeStage>(item);
    if (engine::Text* text = textEnterStage.get())
        text->text = StringUtility::FormatString(kEnterStageFormat, item->stageIndex() + 1);
    if (engine::Text* text = textEnterStamina.get())
        text->text = std::to_string(StaminaStore::getStaminaCostForStage(item->stageInfo().stageId));
    if (engine::CanvasGroup* button = buttonEnter.get()) StageEnterButton::show(*button);
}

void PopupSelectStage::onUnSelectedStageToPlay() {
    selectedNode_.reset();
    if (engine::CanvasGroup* button = buttonEnter.get()) StageEnterButton::hide(*button);
}

void PopupSelectStage::onClickButtonEnter() {
    const ILvNodeStage* node = selectedNode_.get();
    if (!node || isClosing()) return;
    const engine::Handle<PopupSelectStage> self(this);
    if (!GameSession::checkToEnterGameStage(node->stageIndex())) return;
    // The entry may already have replaced the scene (with no fade to wait for): then this popup
    // is gone with it.
    if (!self) return;
    ComponentExtensions::invokeDelayed(*this, kCloseDelay, [self] {
        if (self) self->Close();
    });
}

}  // namespace Quorin

#pragma once

#include <string_view>
#include <vector>

#include "AssetData/Vocabulary.h"
#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Framework/Ui/PopupSingleton.h"
#include "Popup/ILvNodeDungeon.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ILvDungeonStageMap;
class ILvNodeDungeon;

// The stage map of the gold or the soul dungeon (one template per dungeon type), with the enter
// button of the selected stage. The nodes are built by setData.
class PopupDungeonStage : public PopupSingleton<PopupDungeonStage> {
public:
    static constexpr std::string_view kEnterStageFormat = "Stage {0}";
    static constexpr float kCloseDelay = 0.5f;

    // Authored.
    engine::Handle<engine::SceneObject> prefabNodeStage;
    engine::Color colorStageLocked{0.55f, 0.55f, 0.6f, 1};
    engine::Color colorStageUnlocked = engine::Color::white();
    engine::Handle<engine::CanvasGroup> buttonEnter;
    engine::Handle<engine::Text> textEnterStage;
    engine::Handle<engine::Text> textTitle;
    std::vector<engine::Handle<ILvDungeonStageMap>> listMap;

    DungeonType dungeonType() const { return dungeonType_; }
    const std::vector<engine::Handle<ILvNodeDungeon>>& listNode() const { return listNode_; }
    ILvNodeDungeon* selectedNode() const { return selectedNode_.get(); }

    void setData(DungeonType type);
    void onSelectedStageToPlay(ILvNodeDungeon* item);
    void onUnSelectedStageToPlay();
    // Enters the selected stage for one ticket; on success the dungeon selector closes and this
    // popup kCloseDelay later.
    void onClickButtonEnter();

private:
    DungeonType dungeonType_ = DungeonType::Gold;
    std::vector<engine::Handle<ILvNodeDungeon>> listNode_;
    engine::Handle<ILvNodeDungeon> selectedNode_;
};

}  // namespace Quorin

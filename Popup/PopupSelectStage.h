#pragma once

#include <string_view>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Framework/Ui/PopupSingleton.h"
#include "Popup/ILvNodeStage.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ILvNodeStage;
class ILvStageMap;

// The world map: the nine chapters with their stages, each stage's progression chest, and the
// enter button of the selected stage with its stamina cost. The chapters are built once, at the
// popup's first frame.
class PopupSelectStage : public PopupSingleton<PopupSelectStage> {
public:
    static constexpr std::string_view kEnterStageFormat = "Stage {0}";
    static constexpr std::string_view kChestDescription = "Stage chest";
    // After a successful entry, so the transition's fade covers the closing.
    static constexpr float kCloseDelay = 0.5f;

    // Authored.
    engine::Handle<engine::SceneObject> prefabNodeStage;
    engine::Color colorStageLocked{0.55f, 0.55f, 0.6f, 1};
    engine::Color colorStageUnlocked = engine::Color::white();
    engine::Handle<engine::CanvasGroup> buttonEnter;
    engine::Handle<engine::Text> textEnterStage;
    engine::Handle<engine::Text> textEnterStamina;
    std::vector<engine::Handle<ILvStageMap>> listMap;

    const std::vector<engine::Handle<ILvNodeStage>>& listNode() const { return listNode_; }
    ILvNodeStage* selectedNode() const { return selectedNode_.get(); }

    void onSelectedStageToPlay(ILvNodeStage* item);
    void onUnSelectedStageToPlay();
    // Enters the selected stage for its stamina; on success the lobby stops taking input and the
    // popup closes kCloseDelay later. Nothing without a selection.
    void onClickButtonEnter();

protected:
    void onFirstFrame() override;

private:
    std::vector<engine::Handle<ILvNodeStage>> listNode_;
    engine::Handle<ILvNodeStage> selectedNode_;
};

}  // namespace Quorin

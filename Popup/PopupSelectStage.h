#pragma once

#include <string_view>
#include <vector>

#include "Engine/Object.h"
#include "Popup/ILvNodeStage.h"
#include "Popup/StageMapPopup.h"

namespace engine {
class Text;
}

namespace Quorin {

class ILvStageMap;
class PopupSelectStage;

// The world map: the nine chapters with their stages, each stage's progression chest, and the
// enter button of the selected stage with its stamina cost. The chapters are built once, at the
// popup's first frame.
class PopupSelectStage : public StageMapPopup<PopupSelectStage, ILvNodeStage> {
public:
    static constexpr std::string_view kChestDescription = "Stage chest";

    // Authored.
    engine::Handle<engine::Text> textEnterStamina;
    std::vector<engine::Handle<ILvStageMap>> listMap;

    void onSelectedStageToPlay(ILvNodeStage* item);
    // Enters the selected stage for its stamina; on success the lobby stops taking input and the
    // popup closes kCloseDelay later. Nothing without a selection.
    void onClickButtonEnter();

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

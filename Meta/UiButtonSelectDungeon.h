#pragma once

#include <string_view>

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupSelectDungeon.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// The World page's entrance to the dungeons, open from the reached stage index 3 on; before that a
// tap tells how far the player still has to go.
class UiButtonSelectDungeon : public MetaPopupEntrance<PopupSelectDungeon> {
public:
    static constexpr int kUnlockReachedIndex = 3;
    static constexpr std::string_view kLockedLead = "Clear stage ";
    static constexpr std::string_view kLockedTail = " to open the dungeons";
    static constexpr float kToastSeconds = 1.5f;

    bool canOpen() override;
    static engine::SceneObject* create(engine::SceneObject& parent);
};

}  // namespace Quorin

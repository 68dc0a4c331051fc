#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// The HUD's parts in groups, for the gameplay tutorial to show and hide. The scene's one instance.
class GameplayUiHolder : public engine::Component {
public:
    static GameplayUiHolder* instance() { return instance_.get(); }

    engine::Handle<engine::SceneObject> uiBuySpell;
    engine::Handle<engine::SceneObject> uiBuyEquipment;
    engine::Handle<engine::SceneObject> uiMonsterCount;
    std::vector<engine::Handle<engine::SceneObject>> listOtherUi;

protected:
    void onCreate() override { instance_ = this; }

private:
    static inline engine::Handle<GameplayUiHolder> instance_;
};

}  // namespace Quorin

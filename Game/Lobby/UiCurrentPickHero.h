#pragma once

#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"

namespace Quorin {

// The preview of the hero picked for battle under `container`, made again when it is enabled
// and the pick has changed since. Its tap target is on exactly when `interactable`.
class UiCurrentPickHero : public engine::Component {
public:
    bool interactable = true;
    engine::Handle<engine::SceneObject> container;

    std::int32_t shownHeroId() const { return shownHeroId_; }
    engine::SceneObject* preview() const { return preview_.get(); }

protected:
    void onEnable() override;

private:
    std::int32_t shownHeroId_ = 0;
    engine::Handle<engine::SceneObject> preview_;
};

}  // namespace Quorin

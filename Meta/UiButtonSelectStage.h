#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupSelectStage.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// The World page's entrance to the stage selector; always open.
class UiButtonSelectStage : public MetaPopupEntrance<PopupSelectStage> {
public:
    // A labelled button with this entrance under `parent`, its click wired to onClick.
    static engine::SceneObject* create(engine::SceneObject& parent);
};

}  // namespace Quorin

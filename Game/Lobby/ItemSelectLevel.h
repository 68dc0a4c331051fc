#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Framework/Ui/TriState.h"

namespace engine {
class SceneObject;
}

namespace Quorin {

// A level button in three looks: locked, the one to play now, cleared. Shows exactly one.
class ItemSelectLevel : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::SceneObject> buttonLock;
    engine::Handle<engine::SceneObject> buttonNow;
    engine::Handle<engine::SceneObject> buttonClear;
    engine::Handle<engine::SceneObject> characterPreview;

    void showState(TriState state);
};

}  // namespace Quorin

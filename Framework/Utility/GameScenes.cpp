#include "Framework/Utility/GameScenes.h"

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/InitScript.h"

namespace Quorin {

std::string GameScenes::registerAll() {
    engine::SceneManager::registerScene(std::string(firstScene), [] {
        engine::SceneObject::create("InitScript")->addComponent<InitScript>();
    });
    return std::string(firstScene);
}

}  // namespace Quorin

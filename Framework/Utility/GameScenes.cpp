#include "Framework/Utility/GameScenes.h"

#include "AssetData/PersistenceAsset.h"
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

bool GameScenes::loadContent(std::vector<std::string>& errors) {
    // Lives for the whole process: stores keep pointers into its records.
    static PersistenceAsset registry;
    std::vector<engine::JsonError> found;
    const bool ok = PersistenceAsset::instance()->load(found);
    for (const auto& e : found) errors.push_back(e.text());
    return ok;
}

}  // namespace Quorin

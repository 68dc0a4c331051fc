#include "Framework/Utility/GameScenes.h"

#include "AssetData/PersistenceAsset.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/InitScript.h"
#include "Popup/PopupTemplates.h"

namespace Quorin {

std::string GameScenes::registerAll() {
    PopupTemplates::registerAll();
    engine::SceneManager::registerScene(std::string(firstScene), [] {
        engine::SceneObject::create("InitScript")->addComponent<InitScript>();
        // The popup hub keeps itself across scene loads; a later copy removes itself.
        if (auto hub = engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)))
            engine::SceneObject::instantiate(*hub);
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

/*
 * Getters build a "folder/name" path from a folder constant and a plain id, a formatted id or an
 * enumeration name, then hand it to one of two private loaders. loadObject yields the stored root
 * itself, while loadComponent goes through loadObject and narrows the result to one component on
 * that root. Stage records take another route, looked up by id in the content registry, and the
 * sprite getters stop at the path and load nothing.
 */
#include "Game/PrefabCatalog.h"

#include "AssetData/Vocabulary/EnumNames.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/Log.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/StringUtility.h"

using engine::Handle;
using engine::SceneObject;
using namespace Quorin;

// Trims slashes only where the two parts meet, so "Towers/" and "/7" give "Towers/7" while the
// inner slash of "Sprites/RewardIcons" stays. An empty folder still gets the separator: "" and "7"
// give "/7".
std::string PrefabCatalog::joinPath(std::string_view folder, std::string_view name) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append("/").append(name);
    return path;
}

std::string PrefabCatalog::idName(int id) { return std::to_string(id); }

std::string PrefabCatalog::formatName(std::string_view format, int id) {
    return StringUtility::FormatString(format, idName(id));
}

Handle<SceneObject> PrefabCatalog::loadObject(const std::string& path) {
    // The store logs an unknown path itself.
    return engine::TemplateStore::load(path);
}

template <typename T>
Handle<T> PrefabCatalog::loadComponent(const std::string& path) {
    Handle<SceneObject> root = loadObject(path);
    // The store has already logged an unknown path, so only a missing component is reported below.
    if (!root) return {};
    T* component = root->getComponent<T>();
    if (!component)
        engine::Log::error(kLogTopic, StringUtility::FormatString("template {0} has no {1} on its root", path,
                                                                  TypeName::simple<T>()));
    // A null component is wrapped as well, so after the log line the caller gets an empty handle.
    return Handle<T>(component);
}

Handle<StageMap> PrefabCatalog::getPrefabStageMap(int stageId) {
    return loadComponent<StageMap>(getPathStageMap(stageId));
}

std::shared_ptr<StageAsset> PrefabCatalog::getStageAsset(int stageId) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    if (!registry) {
        engine::Log::error(kLogTopic, "no content registry to read stage records from");
        return nullptr;
    }
    std::shared_ptr<StageAsset> asset = registry->getStageAsset(stageId);
    // The joined path only makes the message readable; the lookup itself went by id.
    if (!asset) engine::Log::error(kLogTopic, "no stage record " + joinPath(kFolderStageAsset, idName(stageId)));
    return asset;
}

Handle<Enemy> PrefabCatalog::getPrefabEnemy(int id) {
    return loadComponent<Enemy>(getPathEnemy(id));
}

// The template is found by the enumerator's text from toString, so changing that text means
// renaming the template too.
Handle<SpellDirector> PrefabCatalog::getPrefabSpellDirector(SpellId spellId) {
    return loadComponent<SpellDirector>(joinPath(kFolderSpellDirector, toString(spellId)));
}

// Id 3 gives "Towers/IngameTower_3", where getPrefabTower gives "Towers/3".
Handle<SceneObject> PrefabCatalog::getPrefabIngameTower(int id) {
    return loadObject(joinPath(kFolderTower, formatName(kIngameTowerFormat, id)));
}

Handle<SceneObject> PrefabCatalog::getPrefabTower(int id) { return loadObject(joinPath(kFolderTower, idName(id))); }

Handle<HeroSkeletalPreview> PrefabCatalog::getPrefabHeroPreview(int id) {
    return loadComponent<HeroSkeletalPreview>(joinPath(kFolderHeroPreview, idName(id)));
}

Handle<CharacterAnimPreview> PrefabCatalog::getPlayerAnimPreview(int playerId) {
    return loadComponent<CharacterAnimPreview>(
        joinPath(kFolderCharacterAnimPreview, formatName(kCharacterPreviewFormat, playerId)));
}

std::string PrefabCatalog::getSpriteCharacterPreview(int id) {
    return joinPath(kFolderCharacterPreviewSprite, idName(id));
}

std::string PrefabCatalog::getSpriteRewardIcon(RewardType rewardType) {
    return joinPath(kFolderRewardIcon, toString(rewardType));
}

Handle<ItemResource> PrefabCatalog::getPrefabItemResource(RewardType rewardType) {
    return loadComponent<ItemResource>(joinPath(kFolderItemResource, toString(rewardType)));
}

Handle<SceneObject> PrefabCatalog::getPrefabShooterModel(int shooterId, int modelId) {
    // The inner join makes the shooter's own folder: shooter 4 with model 2 gives
    // "ShooterModels/4/2".
    return loadObject(joinPath(joinPath(kFolderShooterModel, idName(shooterId)), idName(modelId)));
}

Handle<SceneObject> PrefabCatalog::getHeroSkillDirector(int heroId) {
    return loadObject(joinPath(kFolderHeroSkillDirector, idName(heroId)));
}

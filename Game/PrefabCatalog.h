#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AssetData/StageAsset.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemResource.h"
#include "Framework/Utility/TypeName.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/StageMap.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/Lobby/CharacterAnimPreview.h"
#include "Game/SpellDirector/SpellDirector.h"

// Turns ids, enumeration values and class names into resource paths ("folder/name") and loads what
// lies there. Templates come from the engine's template store and are the stored templates
// themselves (instantiate them for live copies); stage records come from the content registry;
// sprites are resource names, which the image and sprite components draw. Nothing is cached: each
// call forms the path and asks again.
//
// A path with no template gives none, and so does a template whose root lacks the asked component;
// both are logged under the catalog's topic, and the caller must cope with none.
class PrefabCatalog {
public:
    // Resource folders. They match the layout of the packaged content, so they are fixed.
    static constexpr std::string_view kFolderStageMap = "StageMaps";
    static constexpr std::string_view kFolderStageAsset = "StageAssets";
    static constexpr std::string_view kFolderEnemy = "Enemies";
    static constexpr std::string_view kFolderSpellDirector = "SpellDirectors";
    static constexpr std::string_view kFolderTower = "Towers";
    static constexpr std::string_view kFolderHeroPreview = "HeroPreviews";
    static constexpr std::string_view kFolderCharacterAnimPreview = "CharacterAnimPreviews";
    static constexpr std::string_view kFolderCharacterPreviewSprite = "Sprites/CharacterPreviews";
    static constexpr std::string_view kFolderRewardIcon = "Sprites/RewardIcons";
    static constexpr std::string_view kFolderItemResource = "ItemResources";
    static constexpr std::string_view kFolderShooterModel = "ShooterModels";
    static constexpr std::string_view kFolderHeroSkillDirector = "HeroSkillDirectors";
    static constexpr std::string_view kFolderPopup = Quorin::CanvasGlobal::kFolderPopup;
    // Name formats, {0} = the id.
    static constexpr std::string_view kStageMapFormat = "StageMap_{0}";
    static constexpr std::string_view kIngameTowerFormat = "IngameTower_{0}";
    static constexpr std::string_view kCharacterPreviewFormat = "CharacterPreview_{0}";
    static constexpr std::string_view kLogTopic = "PrefabCatalog";

    static engine::Handle<Quorin::StageMap> getPrefabStageMap(int stageId);
    // From the content registry; none without a registry or record.
    static std::shared_ptr<Quorin::StageAsset> getStageAsset(int stageId);
    static engine::Handle<Quorin::Enemy> getPrefabEnemy(int id);
    static engine::Handle<Quorin::SpellDirector> getPrefabSpellDirector(Quorin::SpellId spellId);
    // The in-battle tower and the lobby's tower display share the tower folder under two names.
    static engine::Handle<engine::SceneObject> getPrefabIngameTower(int id);
    static engine::Handle<engine::SceneObject> getPrefabTower(int id);
    static engine::Handle<Quorin::HeroSkeletalPreview> getPrefabHeroPreview(int id);
    static engine::Handle<Quorin::CharacterAnimPreview> getPlayerAnimPreview(int playerId);
    static std::string getSpriteCharacterPreview(int id);
    static std::string getSpriteRewardIcon(Quorin::RewardType rewardType);
    static engine::Handle<Quorin::ItemResource> getPrefabItemResource(Quorin::RewardType rewardType);
    // folder/shooterId/modelId
    static engine::Handle<engine::SceneObject> getPrefabShooterModel(int shooterId, int modelId);
    static engine::Handle<engine::SceneObject> getHeroSkillDirector(int heroId);

    // The path of a popup's template (CanvasGlobal::popupPath, where the hub loads it).
    template <typename T>
    static std::string getPathPopup(const std::optional<std::string>& customId = std::nullopt) {
        return Quorin::CanvasGlobal::popupPath<T>(customId);
    }

    // Template paths of a stage map and an enemy.
    static std::string getPathStageMap(int mapId) { return joinPath(kFolderStageMap, formatName(kStageMapFormat, mapId)); }
    static std::string getPathEnemy(int id) { return joinPath(kFolderEnemy, idName(id)); }

    // `folder` and `name` with exactly one "/" between them.
    static std::string joinPath(std::string_view folder, std::string_view name);
    static std::string idName(int id);
    static std::string formatName(std::string_view format, int id);

private:
    static engine::Handle<engine::SceneObject> loadObject(const std::string& path);
    template <typename T>
    static engine::Handle<T> loadComponent(const std::string& path);
};

#include "Meta/BattleScene.h"

#include <algorithm>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Camera.h"
#include "Engine/Collider2D.h"
#include "Engine/Looks.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/SceneNames.h"
#include "Game/PrefabCatalog.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/ReflectionWallHolder.h"
#include "Game/Bastovar/StageMap.h"
#include "Game/Bastovar/StageRoad.h"
#include "Helper/IngameResourceHolder.h"
#include "Game/PlayerMain.h"
#include "Game/SpellDirector/SpellTemplates.h"
#include "Helper/GameSession.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Meta/BattleHud.h"
#include "Meta/MetaTutorialGameplay.h"
#include "Meta/MetaWaveBonus.h"
#include "Meta/TutorialGameplay.h"

namespace Quorin {

namespace {

using engine::SceneObject;

// A stage map starts 20 % large and scales in.
constexpr float kMapScaleInFrom = 1.2f;
// The walls stand at the edges of the design view, in world units.
constexpr float kWallHalfWidth = 3;
constexpr float kWallHalfHeight = 5;

// The ground under the road fills the design view; it draws beneath everything on the map.
constexpr engine::Vector2 kGroundSize{2 * kWallHalfWidth + 1, 2 * kWallHalfHeight + 1};
constexpr int kGroundSortingOrder = StageRoad::kSortingOrder - 1;
// The camera frames the ground in the field between the HUD's bands on the design screen, the
// bands overlapping its edges by a little; a narrower screen still shows the ground's width.
constexpr float kBandOverlap = 60;  // design units
constexpr engine::Color kOutsideGround{0.12f, 0.2f, 0.12f, 1};

void buildCamera(SceneObject& root) {
    constexpr float kField = Device::DESIGN_HEIGHT - BattleHud::kTopBandHeight - BattleHud::kBottomBandHeight + 2 * kBandOverlap;
    constexpr float kUnit = kField / kGroundSize.y;  // design units a world unit
    SceneObject* o = SceneObject::create("MainCamera", &root).get();
    // Lowered so that the ground's middle is the field's middle.
    o->setLocalPosition({0, (BattleHud::kTopBandHeight - BattleHud::kBottomBandHeight) / 2 / kUnit, -10});
    auto* camera = o->addComponent<engine::Camera>();
    camera->backgroundColor = kOutsideGround;
    camera->orthographicSize = std::max(Device::DESIGN_HEIGHT / kUnit / 2, kGroundSize.x / 2 / camera->aspect());
    // Beams and blasts end at the map's edge, as the ground does.
    camera->worldClip = engine::Rect{-kGroundSize.x / 2, -kGroundSize.y / 2, kGroundSize.x, kGroundSize.y};
}

void buildStageMap(SceneObject& root, const RoadAsset& road) {
    root.addComponent<StageMap>()->scaleInFrom = kMapScaleInFrom;
    auto* ground = SceneObject::create("Ground", &root)->addComponent<engine::SpriteRenderer>();
    ground->sprite = "StageGround";
    ground->drawMode = engine::SpriteDrawMode::Sliced;
    ground->size = kGroundSize;
    ground->setSortingOrder(kGroundSortingOrder);
    StageRoad::build(root, road);
}

ReflectionWall* wall(SceneObject* parent, const char* name, engine::Vector3 position, engine::Vector3 normal) {
    SceneObject* o = SceneObject::create(name, parent).get();
    o->setLocalPosition(position);
    auto* w = o->addComponent<ReflectionWall>();
    w->reflectionNormal = normal;
    o->addComponent<engine::Collider2D>()->tag = std::string(BattleConstants::kTagWall);
    return w;
}

void fillResourceHolder(IngameResourceHolder& holder, const PersistenceContent& content) {
    holder.listSpellTrainingAsset = content.listSpellTrainingAsset;
    holder.listEquipmentAsset = content.listEquipmentAsset;
    holder.mapSpellClassRuneAsset = content.mapSpellClassRuneAsset;
    holder.listWaveBonusAsset = content.listWaveBonusAsset;
    holder.listFateAsset = content.listFateAsset;
    holder.listCurseAsset = content.listCurseAsset;
    // Frames of the choice and equipment cards, and the trainings' icons, are looks named after
    // the grade; a grade's text colour is its frame's edge.
    for (const auto& [grade, name] : EnumTable<GradeColor>::entries) {
        holder.mapUpgradeGradeFrame[grade] = "GradeFrame" + std::string(name);
        holder.mapUpgradeGradeIcon[grade] = "TrainingIcon" + std::string(name);
        const engine::Look& look = engine::Looks::of("GradeFrame" + std::string(name));
        holder.mapUpgradeGradeColor[grade] = look.outline.value_or(look.color);
    }
}

}  // namespace

void BattleScene::registerTemplates(const PersistenceContent& content) {
    for (const auto& road : content.listRoadAsset) {
        if (!road) continue;
        const std::string path = PrefabCatalog::getPathStageMap(road->mapId);
        if (engine::TemplateStore::has(path)) continue;
        engine::TemplateStore::registerTemplate(path, [road](SceneObject& root) { buildStageMap(root, *road); });
    }
    EnemyTemplates::registerAll(content);
    SpellTemplates::registerAll(content);
    BattleHud::registerTemplates(content);
    TutorialGameplay::registerTemplate();
}

void BattleScene::registerScene() {
    if (const PersistenceAsset* registry = PersistenceAsset::instance()) registerTemplates(*registry);
    engine::SceneManager::registerScene(std::string(SceneNames::battle), build);
}

void BattleScene::build() {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    // Made inactive, then switched on at once, so every component has its links before its
    // creation handler runs: the director loads the stage map into its container when created.
    SceneObject* root = SceneObject::create("Battle").get();
    root->setActive(false);

    buildCamera(*root);
    SceneObject* mapContainer = SceneObject::create("MapContainer", root).get();
    SceneObject* enemyContainer = SceneObject::create("EnemyContainer", mapContainer).get();

    auto* holder = SceneObject::create("IngameResourceHolder", root)->addComponent<IngameResourceHolder>();
    if (registry) fillResourceHolder(*holder, *registry);

    SceneObject* playerObject = SceneObject::create("Player", root).get();
    auto* player = playerObject->addComponent<PlayerMain>();
    player->shootingPoint = SceneObject::create("ShootingPoint", playerObject);

    auto* director = root->addComponent<GcBastovar>();
    director->mapContainer = mapContainer;
    director->enemyContainer = enemyContainer;
    director->player = player;
    if (registry) {
        director->monsterHpCurve = StageRoad::makeCurve(registry->monsterHpCurve);
        director->monsterHpCurveEndless = StageRoad::makeCurve(registry->monsterHpCurveEndless);
    }

    SceneObject* walls = SceneObject::create("ReflectionWalls", root).get();
    auto* wallHolder = walls->addComponent<ReflectionWallHolder>();
    wallHolder->top = wall(walls, "Top", {0, kWallHalfHeight, 0}, {0, -1, 0});
    wallHolder->bottom = wall(walls, "Bottom", {0, -kWallHalfHeight, 0}, {0, 1, 0});
    wallHolder->left = wall(walls, "Left", {-kWallHalfWidth, 0, 0}, {1, 0, 0});
    wallHolder->right = wall(walls, "Right", {kWallHalfWidth, 0, 0}, {-1, 0, 0});

    SceneObject* hud = SceneObject::create("Hud", root).get();
    SceneObject::create("WaveBonus", hud)->addComponent<MetaWaveBonus>();
    BattleHud::build(*root, *hud, *player);
    // The HUD's canvas is the scene's local canvas: the first battle's tutorial goes over it.
    hud->addComponent<CanvasLocal>();
    SceneObject::create("TutorialGameplay", hud)->addComponent<MetaTutorialGameplay>();

    root->setActive(true);

    // The road of the map the director made.
    if (director->stageMap) {
        engine::SceneObject* map = director->stageMap->owner();
        for (std::size_t i = 0; i < map->childCount(); ++i)
            if (auto* path = map->child(i)->getComponent<engine::SplinePath>()) {
                player->splineComputer = path;
                break;
            }
        if (registry)
            if (auto road = registry->getRoad(GameSession::mapId())) player->initFacingOrder = road->initFacingOrder;
    }
}

}  // namespace Quorin

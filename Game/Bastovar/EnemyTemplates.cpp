/*
 * Turns enemy records into scene templates. Registering stores a builder under the path made from
 * the enemy id, and running that builder assembles the root, the model, the centre point and the
 * hit-point bar. The Enemy component is added last, because it is wired to the parts made before
 * it.
 */
#include "Game/Bastovar/EnemyTemplates.h"

#include "Game/Bastovar/UiEnemyHp.h"

#include "AssetData/PersistenceAsset.h"
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"
#include "Engine/Collider2D.h"
#include "Engine/Renderer.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SplineFollower.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TemplateStore.h"
#include "Game/PrefabCatalog.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyModelSkeletal.h"
#include "Game/Bastovar/EnemyPathFollower.h"

namespace Quorin {

namespace {

// The hit-point bar, in world units; its height and width follow the model's scale.
constexpr float kHpBarHeightOverScale = 0.55f;
// For a model of scale 2 the bar stands at 0.55 × 2 + 0.1 = 1.2 and is 0.8 × 2 = 1.6 wide; the gap
// and the thickness do not scale.
constexpr float kHpBarGap = 0.1f;
constexpr float kHpBarWidthOverScale = 0.8f;
constexpr float kHpBarThickness = 0.12f;
constexpr float kHpBarPadding = 0.02f;
constexpr int kHpBarSortingOrder = 10;  // over the model, inside the enemy's sorting group
constexpr const char* kHpBarBackSprite = "HpBarBack";
constexpr const char* kHpBarFillSprite = "HpBarFill";

}  // namespace

std::string EnemyTemplates::pathOf(int enemyId) {
    return PrefabCatalog::joinPath(PrefabCatalog::kFolderEnemy, PrefabCatalog::idName(enemyId));
}

void EnemyTemplates::registerAll(const PersistenceContent& content) {
    for (const auto& asset : content.listEnemyAsset)
        if (asset) registerOne(*asset);
}

void EnemyTemplates::registerOne(const EnemyAsset& asset) {
    const std::string path = pathOf(asset.id);
    // Any earlier template goes first, so registering the same id again replaces it.
    engine::TemplateStore::unregister(path);
    // The record is captured by value: the builder can run long after the caller's content is
    // gone, and later edits to that content do not reach it.
    engine::TemplateStore::registerTemplate(path, [asset](engine::SceneObject& root) { build(root, asset); });
}

void EnemyTemplates::build(engine::SceneObject& root, const EnemyAsset& asset) {
    auto* follower = root.addComponent<engine::SplineFollower>();
    follower->mode = engine::FollowMode::Loop;
    // Stays off until EnemyPathFollower::startFollow has given it a road and a speed.
    follower->follow = false;
    auto* pathFollower = root.addComponent<EnemyPathFollower>();
    pathFollower->splineFollower = follower;
    root.addComponent<engine::SortingGroup>();
    auto* trigger = root.addComponent<engine::Collider2D>();
    trigger->setCircle(asset.size);
    trigger->tag = std::string(BattleConstants::kTagEnemy);
    trigger->layers = Enemy::kColliderLayer;
    // Every layer but the enemies' own, so enemies do not trigger one another.
    trigger->meetsLayers = ~Enemy::kColliderLayer;

    engine::Handle<engine::SceneObject> model = engine::SceneObject::create("Model", &root);
    // Only the model child is scaled; the root keeps its scale, so the trigger radius and the
    // bar's offset are in unscaled units.
    model->setLocalScale({asset.scale, asset.scale, 1});
    auto* skeleton = model->addComponent<engine::SkeletonAnimation>();
    skeleton->material.name = asset.look;
    skeleton->defineAnimation(asset.animMove, asset.moveCycleSeconds);
    skeleton->defineAnimation(asset.animIdle, asset.moveCycleSeconds);
    // A record without a skin leaves the skeleton on the one it starts with.
    if (!asset.skin.empty()) {
        skeleton->defineSkin(asset.skin);
        skeleton->setSkin(asset.skin);
    }
    auto* look = model->addComponent<EnemyModelSkeletal>();
    look->skeletonAnimation = skeleton;
    look->initFaceDirection = asset.faceDirection;
    look->animMove = {asset.animMove, asset.animMoveTimeScale};
    look->animIdle = {asset.animIdle, 1};

    engine::Handle<engine::SceneObject> center = engine::SceneObject::create("Center", &root);
    // Raised by the trigger's radius, which puts the point at the top of the circle.
    center->setLocalPosition({0, asset.size, 0});

    // The hit-point bar over the model, hidden until a hit shows it; drawn over the model.
    engine::Handle<engine::SceneObject> barObject = engine::SceneObject::create("HpBar", &root);
    barObject->setLocalPosition({0, kHpBarHeightOverScale * asset.scale + kHpBarGap, 0});
    auto* bar = barObject->addComponent<ProgressBarNonCanvasSliced>();
    const char* sprites[] = {kHpBarBackSprite, kHpBarFillSprite};
    // The back comes first and the fill second, with sorting orders 10 and 11, so the fill is
    // drawn over the back.
    for (int i = 0; i < 2; ++i) {
        engine::Handle<engine::SceneObject> part = engine::SceneObject::create(sprites[i], barObject.get());
        auto* sprite = part->addComponent<engine::SpriteRenderer>();
        sprite->sprite = sprites[i];
        sprite->drawMode = engine::SpriteDrawMode::Sliced;
        sprite->size = {1, kHpBarThickness};
        sprite->setSortingOrder(kHpBarSortingOrder + i);
        (i == 0 ? bar->background : bar->fill) = sprite;
    }
    bar->fillWidthPadding = kHpBarPadding;
    // Set after both sprites and the padding are assigned, since the width is laid out from them.
    bar->setWidth(kHpBarWidthOverScale * asset.scale);
    barObject->setActive(false);

    auto* enemy = root.addComponent<Enemy>();
    enemy->hpBar = bar;
    enemy->enemyModel = look;
    enemy->uiEnemyHp = barObject->addComponent<UiEnemyHp>();
    enemy->uiEnemyHp->progressBar = bar;
    enemy->centerPoint = center;
    enemy->speedFactor = asset.speedFactor;
    enemy->hpFactor = asset.hpFactor;
}

}  // namespace Quorin

/*
 * Both loaders fetch a template from the prefab catalog and hand it to replaceModel, which drops
 * the old copy before making the new one. The tower takes its id from the current pick on its
 * first frame; the hero is loaded by a caller.
 */
#include "Game/Bastovar/IngameHeroModel.h"

#include "Engine/SceneObject.h"
#include "Game/PrefabCatalog.h"
#include "Helper/TowerManager.h"

namespace Quorin {

namespace {

// Replaces `current` with a copy of `original` under `parent`.
engine::SceneObject* replaceModel(engine::Handle<engine::SceneObject>& current, const engine::SceneObject* original,
                                  engine::SceneObject* parent) {
    if (engine::SceneObject* old = current.get()) engine::SceneObject::destroy(old);
    current.reset();
    // The old model is already gone here, so an id without a template leaves nothing standing.
    if (!original || !parent) return nullptr;
    current = engine::SceneObject::instantiate(*original, parent);
    return current.get();
}

}  // namespace

void IngameHeroModel::loadModel(int id) {
    // The field holds the component, but replaceModel destroys whole scene objects, so its owner
    // is wrapped in a temporary handle.
    engine::Handle<engine::SceneObject> current(heroSkeletal_ ? heroSkeletal_->owner() : nullptr);
    const engine::Handle<HeroSkeletalPreview> prefab = PrefabCatalog::getPrefabHeroPreview(id);
    engine::SceneObject* copy = replaceModel(current, prefab ? prefab->owner() : nullptr, owner());
    heroSkeletal_ = copy ? copy->getComponent<HeroSkeletalPreview>() : nullptr;
    if (HeroSkeletalPreview* hero = heroSkeletal_.get()) hero->showAnimIdle();
}

void IngameTowerModel::onFirstFrame() {
    if (const auto* pick = TowerManager::sCurrentPick) loadModel(pick->currentId);
}

void IngameTowerModel::loadModel(int id) {
    const engine::Handle<engine::SceneObject> prefab = PrefabCatalog::getPrefabIngameTower(id);
    replaceModel(model_, prefab.get(), owner());
}

}  // namespace Quorin

/*
 * Replaces the hero preview on enable when the picked id differs from the one last handled. The
 * old preview is destroyed before the new one is made and its collider set.
 */
#include "Game/Lobby/UiCurrentPickHero.h"

#include "Engine/Collider2D.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/PrefabCatalog.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void UiCurrentPickHero::onEnable() {
    const std::int32_t picked = HeroManager::pickedHeroId();
    if (shownHeroId_ == picked) return;
    if (engine::SceneObject* old = preview_.get()) engine::SceneObject::destroy(old);
    preview_.reset();
    engine::SceneObject* parent = container.get();
    const engine::Handle<HeroSkeletalPreview> prefab = PrefabCatalog::getPrefabHeroPreview(picked);
    if (parent && prefab) {
        preview_ = engine::SceneObject::instantiate(*prefab->owner(), parent);
        if (auto* collider = preview_->getComponentInChildren<engine::Collider2D>(true)) collider->setEnabled(interactable);
    }
    // Recorded even when no preview could be made, so the same pick is not tried again on the next
    // enable.
    shownHeroId_ = picked;
}

}  // namespace Quorin

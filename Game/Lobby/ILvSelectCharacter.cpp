/*
 * Draws one hero of the picker and carries a selection through. `setData` caches ownership in
 * `ownedHero_`, which `onClick` checks before calling `setSelecting`. That method moves the frame
 * from the panel's current row to this one, stores the pick and then notifies the panel.
 */
#include "Game/Lobby/ILvSelectCharacter.h"

#include "Game/Lobby/PanelSelectCharacter.h"
#include "Game/PrefabCatalog.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void ILvSelectCharacter::onEnable() {
    // Passing the member itself works because the by-value parameter holds its own reference
    // before `setData` moves it back.
    if (playerInfo_ && HeroManager::isSignInRewardPlayer(playerInfo_->id)) setData(playerInfo_);
}

void ILvSelectCharacter::setData(std::shared_ptr<HeroAsset> hero) {
    playerInfo_ = std::move(hero);
    if (!playerInfo_) return;
    if (engine::Text* t = textName.get()) t->text = playerInfo_->displayName;
    const std::string portrait = PrefabCatalog::getSpriteCharacterPreview(playerInfo_->id);
    for (const auto& preview : {previewActive, previewInactive})
        if (engine::Image* i = preview.get()) i->sprite = portrait;
    // Level 0, or no level store, counts as not owned. The flag is a snapshot that lasts until the
    // next `setData`.
    ownedHero_ = HeroManager::sLevel && HeroManager::sLevel->getLevel(playerInfo_->id) > 0;
    if (ItemNode* node = nodeActive.get()) node->setPositive(ownedHero_);
    if (engine::SceneObject* banner = bannerSignInReward.get())
        banner->setActive(HeroManager::isSignInRewardPlayer(playerInfo_->id) && !ownedHero_);
}

void ILvSelectCharacter::onClick() {
    if (ownedHero_) setSelecting(true);
}

// Does not check ownership itself; `onClick` does. Passing false only hides the frame and leaves
// the stored pick as it was.
void ILvSelectCharacter::setSelecting(bool isSelecting) {
    if (engine::SceneObject* frame = frameSelecting.get()) frame->setActive(isSelecting);
    if (!isSelecting || !playerInfo_) return;
    PanelSelectCharacter* panel = PanelSelectCharacter::instance();
    ILvSelectCharacter* current = panel ? panel->selectingItemCharacter() : nullptr;
    // Selecting the current row again stops here, so the pick is not stored again and the panel is
    // not notified.
    if (current == this) return;
    if (current)
        if (engine::SceneObject* frame = current->frameSelecting.get()) frame->setActive(false);
    if (HeroManager::sCurrentPick) HeroManager::sCurrentPick->setId(playerInfo_->id);
    if (panel) panel->onSelectItemCharacter(this);
}

}  // namespace Quorin

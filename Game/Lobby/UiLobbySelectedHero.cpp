/*
 * Drives the page of one selected hero. setData rebuilds what depends on which hero it is, then
 * calls updateUi for what depends on level, cards and the current pick; enabling and upgrading
 * call updateUi alone. Picking and upgrading go through HeroManager first and raise their events
 * afterwards.
 */
#include "Game/Lobby/UiLobbySelectedHero.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/PrefabCatalog.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

// Without a level store the level is 0, which this page treats as not owned: the hero cannot be
// selected.
std::int32_t levelOf(std::int32_t id) { return HeroManager::sLevel ? HeroManager::sLevel->getLevel(id) : 0; }
std::int32_t cardsOf(std::int32_t id) {
    return HeroManager::sReserveCard ? HeroManager::sReserveCard->getReservedCards(id) : 0;
}

}  // namespace

void UiLobbySelectedHero::onEnable() {
    // Level, cards or pick may have changed while the page was disabled.
    if (heroAsset_) updateUi();
}

void UiLobbySelectedHero::setData(std::shared_ptr<HeroAsset> hero) {
    // A null hero is ignored and the previous selection stays.
    if (!hero) return;
    heroAsset_ = std::move(hero);
    showGradeAndName(heroAsset_->grade, heroAsset_->displayName);
    if (UiLobbyExclusiveSpell* spell = uiExclusiveSpell.get()) spell->setSpell(heroAsset_->exclusiveSpell);

    // Destroyed before the prefab is looked up, so a hero without one leaves the container without
    // the previous hero's preview.
    if (engine::SceneObject* old = preview_.get()) engine::SceneObject::destroy(old);
    preview_.reset();
    if (engine::SceneObject* container = previewContainer.get()) {
        const engine::Handle<HeroSkeletalPreview> prefab = PrefabCatalog::getPrefabHeroPreview(heroAsset_->id);
        if (prefab) {
            preview_ = engine::SceneObject::instantiate(*prefab->owner(), container);
            if (auto* p = preview_->getComponent<HeroSkeletalPreview>()) p->showAnimIdle();
        }
    }
    if (engine::Image* picture = imagePreview.get()) picture->sprite = heroAsset_->primarySprite;

    updateUi();
    // Raised last, so listeners find the new hero, preview and button states in place.
    EventBus::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedHero::updateUi() {
    if (!heroAsset_) return;
    const std::int32_t id = heroAsset_->id;
    const std::int32_t level = levelOf(id);
    showLevelStep(heroAsset_->grade, level, cardsOf(id), HeroManager::getUpgradeGoldCost(heroAsset_->grade, level));
    // Needs an owned hero that is not already the pick: level 3 enables the button, but not while
    // that hero is picked.
    if (engine::Button* b = buttonSelect.get()) b->setInteractable(level > 0 && HeroManager::pickedHeroId() != id);
}

void UiLobbySelectedHero::onClickButtonSelect() {
    // The level is checked here too, since this public method can be called whatever state the
    // button is in.
    if (!heroAsset_ || !HeroManager::sCurrentPick || levelOf(heroAsset_->id) <= 0) return;
    HeroManager::sCurrentPick->setId(heroAsset_->id);
    if (engine::Button* b = buttonSelect.get()) b->setInteractable(false);
    EventBus::TriggerEvent(OnHeroDataChanged{heroAsset_.get()});
}

void UiLobbySelectedHero::onClickButtonUpgrade() {
    if (!heroAsset_) return;
    std::int32_t xp = 0;
    // xp stays 0 unless upgradeHero writes to it, so OnUserDataUpdated below is raised only when
    // the upgrade gave some. If levelUp returns false, no event is raised and no sound played
    // here.
    if (!levelUp(kToastMaxLevel, [&] { return HeroManager::upgradeHero(*heroAsset_, &xp); })) return;
    EventBus::TriggerEvent(OnHeroDataChanged{heroAsset_.get()});
    updateUi();
    if (xp > 0) EventBus::TriggerEvent(OnUserDataUpdated{});
    if (SoundManager* sounds = SoundManager::instance()) sounds->playHeroLevelUp();
}

void UiLobbySelectedHero::onClickButtonUnlock() { toast(kToastUnlock); }

bool UiLobbySelectedHero::simulateStat(std::int32_t level) {
    // False means only that no hero is selected; an unbound stat view still gives true.
    if (!heroAsset_) return false;
    if (UiLobbyHeroStat* s = uiStat.get()) s->simulate(heroAsset_->grade, level);
    return true;
}

}  // namespace Quorin

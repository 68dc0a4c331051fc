/*
 * Feeds a hero's grade, level and reserved cards into the shared row drawing of
 * LobbyLevelledCardRow. `updateUi` gathers the numbers, and the base `showLevel` draws them and
 * calls back `updateUiMarkerUpgradable`. The selected-hero panel is both the target of a tap and
 * the source for `isSelected`.
 */
#include "Game/Lobby/ILvLobbyHero.h"

#include "Game/Lobby/UiLobbySelectedHero.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void ILvLobbyHero::onEnable() {
    EventListening::StartEventListener<OnHeroDataChanged>(this);
    // The base subscribes to the shared events and then calls the virtual `updateUi`, so the row
    // is redrawn on enabling.
    LobbyLevelledCardRow::onEnable();
}

void ILvLobbyHero::onDisable() {
    EventListening::StopEventListener<OnHeroDataChanged>(this);
    LobbyLevelledCardRow::onDisable();
}

void ILvLobbyHero::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    if (!heroAsset_) return;
    if (engine::Image* i = icon.get()) i->sprite = heroAsset_->primarySprite;
    updateUi();
}

void ILvLobbyHero::updateUi() {
    if (!heroAsset_) return;
    const std::int32_t id = heroAsset_->id;
    // Without a level store the level is 0, which `showLevel` draws as locked.
    const std::int32_t level = HeroManager::sLevel ? HeroManager::sLevel->getLevel(id) : 0;
    const std::int32_t cards = HeroManager::sReserveCard ? HeroManager::sReserveCard->getReservedCards(id) : 0;
    showLevel(heroAsset_->grade, level, cards, HeroManager::MaxLevel);
}

// Drives `markPickedUp`, not `markerUpgradable`, which `showLevel` sets.
void ILvLobbyHero::updateUiMarkerUpgradable() {
    show(markPickedUp, heroAsset_ && HeroManager::pickedHeroId() == heroAsset_->id);
}

void ILvLobbyHero::onClick() {
    if (UiLobbySelectedHero* selected = UiLobbySelectedHero::instance()) selected->setData(heroAsset_);
}

bool ILvLobbyHero::isSelected() const {
    const UiLobbySelectedHero* selected = UiLobbySelectedHero::instance();
    return heroAsset_ && selected && selected->heroAsset() == heroAsset_;
}

void ILvLobbyHero::OnEvent(OnHeroDataChanged e) {
    // Another hero's event still refreshes the marker; a full redraw already includes it through
    // `showLevel`.
    if (heroAsset_ && e.heroAsset == heroAsset_.get()) updateUi();
    else updateUiMarkerUpgradable();
}

}  // namespace Quorin

#include "Game/Lobby/ILvLobbyHero.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/LobbyGradeLooks.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Game/Lobby/UiLobbySelectedHero.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

void show(const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.get()) object->setActive(shown);
}

}  // namespace

void ILvLobbyHero::onEnable() {
    EventListening::StartEventListener<OnSelectingItemChanged>(this);
    EventListening::StartEventListener<OnHeroDataChanged>(this);
    EventListening::StartEventListener<OnFormationIdChangedEvent>(this);
    if (heroAsset_) updateUi();
}

void ILvLobbyHero::onDisable() {
    EventListening::StopEventListener<OnSelectingItemChanged>(this);
    EventListening::StopEventListener<OnHeroDataChanged>(this);
    EventListening::StopEventListener<OnFormationIdChangedEvent>(this);
}

void ILvLobbyHero::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    if (!heroAsset_) return;
    if (engine::Image* i = icon.get()) i->sprite = heroAsset_->primarySprite;
    updateUi();
}

void ILvLobbyHero::updateUi() {
    if (!heroAsset_) return;
    const std::int32_t level = HeroManager::sLevel ? HeroManager::sLevel->getLevel(heroAsset_->id) : 0;
    const bool owned = level > 0;
    if (engine::Image* f = frame.get()) f->sprite = LobbyGradeLooks::frameOf(heroAsset_->grade);
    if (engine::Text* t = textLevel.get()) {
        t->owner()->setActive(owned);
        t->text = NumberFormatter::formatLevel(level, UiLobbyHeroStat::kLevelPrefix);
    }
    const std::int32_t cost = HeroManager::getUpgradeCardCost(heroAsset_->grade, level);
    const std::int32_t cards = HeroManager::sReserveCard ? HeroManager::sReserveCard->getReservedCards(heroAsset_->id) : 0;
    if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(UiSliderReservedCard::shownCost(level, HeroManager::MaxLevel, cost), cards);
    show(markerUpgradable, owned && cards >= cost);
    show(markerLocked, !owned);
    updateUiMarkerUpgradable();
}

void ILvLobbyHero::updateUiMarkerUpgradable() {
    show(markPickedUp, heroAsset_ && HeroManager::pickedHeroId() == heroAsset_->id);
}

void ILvLobbyHero::onClick() {
    if (UiLobbySelectedHero* selected = UiLobbySelectedHero::instance()) selected->setData(heroAsset_);
}

void ILvLobbyHero::OnEvent(OnSelectingItemChanged) {
    const UiLobbySelectedHero* selected = UiLobbySelectedHero::instance();
    show(frameSelecting, heroAsset_ && selected && selected->heroAsset() == heroAsset_);
}

void ILvLobbyHero::OnEvent(OnHeroDataChanged e) {
    if (heroAsset_ && e.heroAsset == heroAsset_.get()) updateUi();
    else updateUiMarkerUpgradable();
}

}  // namespace Quorin

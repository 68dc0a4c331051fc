#include "Game/Lobby/ILvLobbyRelic.h"

#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/LobbyGradeLooks.h"
#include "Game/Lobby/LobbyRelicState.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Game/Lobby/UiLobbySelectedRelic.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"

namespace Quorin {

namespace {

void show(const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.get()) object->setActive(shown);
}

}  // namespace

void ILvLobbyRelic::onEnable() {
    EventListening::StartEventListener<OnSelectingItemChanged>(this);
    EventListening::StartEventListener<OnRelicDataChanged>(this);
    EventListening::StartEventListener<OnFormationIdChangedEvent>(this);
    if (relicAsset_) updateUi();
}

void ILvLobbyRelic::onDisable() {
    EventListening::StopEventListener<OnSelectingItemChanged>(this);
    EventListening::StopEventListener<OnRelicDataChanged>(this);
    EventListening::StopEventListener<OnFormationIdChangedEvent>(this);
}

void ILvLobbyRelic::setData(std::shared_ptr<RelicAsset> relic) {
    relicAsset_ = std::move(relic);
    if (!relicAsset_) return;
    if (engine::Image* i = icon.get()) i->sprite = relicAsset_->icon;
    updateUi();
}

void ILvLobbyRelic::updateUi() {
    if (!relicAsset_) return;
    const std::int32_t level = LobbyRelicState::levelOf(relicAsset_->id);
    const bool owned = level > 0;
    if (engine::Image* f = frame.get()) f->sprite = LobbyGradeLooks::frameOf(relicAsset_->grade);
    if (engine::Text* t = textLevel.get()) {
        t->owner()->setActive(owned);
        t->text = NumberFormatter::formatLevel(level, UiLobbyHeroStat::kLevelPrefix);
    }
    const std::int32_t cost = HeroManager::getUpgradeCardCost(relicAsset_->grade, level);
    const std::int32_t cards = LobbyRelicState::cardsOf(relicAsset_->id);
    if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(UiSliderReservedCard::shownCost(level, RelicManager::MaxLevel, cost), cards);
    show(markerUpgradable, owned && cards >= cost);
    show(markerLocked, !owned);
    updateUiMarkerUpgradable();
}

void ILvLobbyRelic::updateUiMarkerUpgradable() {
    show(markPickedUp, relicAsset_ && LobbyRelicState::isEquipped(relicAsset_->id));
}

void ILvLobbyRelic::onClick() {
    if (UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance()) selected->setData(relicAsset_);
}

void ILvLobbyRelic::OnEvent(OnSelectingItemChanged) {
    const UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance();
    show(frameSelecting, relicAsset_ && selected && selected->relicAsset() == relicAsset_);
}

void ILvLobbyRelic::OnEvent(OnRelicDataChanged e) {
    if (relicAsset_ && e.relicAsset == relicAsset_.get()) updateUi();
    else updateUiMarkerUpgradable();
}

}  // namespace Quorin

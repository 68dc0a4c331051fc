/*
 * Feeds a relic's grade, level and cards from LobbyRelicState into the shared row drawing of
 * LobbyLevelledCardRow. `updateUi` passes them to the base `showLevel`, which ends by calling
 * `updateUiMarkerUpgradable` here. A tap writes to the selected-relic panel, and `isSelected`
 * reads from it.
 */
#include "Game/Lobby/ILvLobbyRelic.h"

#include "Game/Lobby/LobbyRelicState.h"
#include "Game/Lobby/UiLobbySelectedRelic.h"
#include "Helper/RelicManager.h"

namespace Quorin {

void ILvLobbyRelic::onEnable() {
    EventListening::StartEventListener<OnRelicDataChanged>(this);
    LobbyLevelledCardRow::onEnable();
}

void ILvLobbyRelic::onDisable() {
    EventListening::StopEventListener<OnRelicDataChanged>(this);
    LobbyLevelledCardRow::onDisable();
}

void ILvLobbyRelic::setData(std::shared_ptr<RelicAsset> relic) {
    relicAsset_ = std::move(relic);
    // A null relic leaves the old drawing in place, but the row then counts as neither equipped
    // nor selected.
    if (!relicAsset_) return;
    if (engine::Image* i = icon.get()) i->sprite = relicAsset_->icon;
    updateUi();
}

void ILvLobbyRelic::updateUi() {
    if (!relicAsset_) return;
    const std::int32_t id = relicAsset_->id;
    showLevel(relicAsset_->grade, LobbyRelicState::levelOf(id), LobbyRelicState::cardsOf(id), RelicManager::MaxLevel);
}

// Sets `markPickedUp` only, so it can run alone when the equipment changes but the level does not.
void ILvLobbyRelic::updateUiMarkerUpgradable() {
    show(markPickedUp, relicAsset_ && LobbyRelicState::isEquipped(relicAsset_->id));
}

void ILvLobbyRelic::onClick() {
    if (UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance()) selected->setData(relicAsset_);
}

bool ILvLobbyRelic::isSelected() const {
    const UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance();
    return relicAsset_ && selected && selected->relicAsset() == relicAsset_;
}

void ILvLobbyRelic::OnEvent(OnRelicDataChanged e) {
    // An event for another relic redraws only the equipped marker, leaving this row's level and
    // cards alone.
    if (relicAsset_ && e.relicAsset == relicAsset_.get()) updateUi();
    else updateUiMarkerUpgradable();
}

}  // namespace Quorin

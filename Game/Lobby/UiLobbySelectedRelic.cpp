/*
 * Shows one relic at a time and turns the buttons into changes of its level or its formation slot.
 * setData stores the relic that the other actions need; until then they return early, apart from
 * the unlock toast. A successful upgrade, equip or unequip brings this panel up to date and raises
 * OnRelicDataChanged for listeners elsewhere.
 */
#include "Game/Lobby/UiLobbySelectedRelic.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/Lobby/LobbyRelicState.h"
#include "Helper/RelicManager.h"

namespace Quorin {

void UiLobbySelectedRelic::onEnable() {
    // Level, cards and slot may have changed while the panel was off. Grade, name and icon stay as
    // setData drew them.
    if (relicAsset_) updateUi();
}

void UiLobbySelectedRelic::setData(std::shared_ptr<RelicAsset> relic) {
    // A null relic keeps the previous selection on screen and raises no event.
    if (!relic) return;
    relicAsset_ = std::move(relic);
    showGradeAndName(relicAsset_->grade, relicAsset_->displayName);
    if (engine::Image* i = iconRelic.get()) i->sprite = relicAsset_->icon;
    updateUi();
    EventBus::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedRelic::updateUi() {
    if (!relicAsset_) return;
    const std::int32_t id = relicAsset_->id;
    const std::int32_t level = LobbyRelicState::levelOf(id);
    showLevelStep(relicAsset_->grade, level, LobbyRelicState::cardsOf(id), RelicManager::getUpgradeGoldCost(relicAsset_->grade, level));
    // Level 3 and not equipped gives positive; level 0 or already equipped gives negative.
    if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(level > 0 && !LobbyRelicState::isEquipped(id));
}

void UiLobbySelectedRelic::onClickButtonUpgrade() {
    if (!relicAsset_) return;
    // The upgrade is passed as a callable, so levelUp decides whether it runs; on false no event,
    // redraw or sound follows.
    if (!levelUp(kToastMaxLevel, [&] { return RelicManager::upgradeRelic(*relicAsset_); })) return;
    EventBus::TriggerEvent(OnRelicDataChanged{relicAsset_.get()});
    updateUi();
    if (SoundManager* sounds = SoundManager::instance()) sounds->playHeroLevelUp();
}

void UiLobbySelectedRelic::onClickButtonUnlock() { toast(kToastUnlock); }

void UiLobbySelectedRelic::onClickButtonEquip() {
    // Only an owned relic that is not equipped yet goes in.
    if (!relicAsset_ || !RelicManager::sFormation || LobbyRelicState::levelOf(relicAsset_->id) <= 0 ||
        LobbyRelicState::isEquipped(relicAsset_->id))
        return;
    const int index = RelicManager::sFormation->addToEmptySlot(relicAsset_);
    // A negative index means that no slot was free and nothing was added.
    if (index < 0) {
        toast(kToastFormationFull);
        return;
    }
    if (UiLobbyEquippedRelic* row = uiEquippedRelic.get()) row->showSlot(index, relicAsset_);
    if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(false);
    EventBus::TriggerEvent(OnRelicDataChanged{relicAsset_.get()});
}

void UiLobbySelectedRelic::onClickButtonUnequip() {
    if (!relicAsset_ || !RelicManager::sFormation) return;
    const int index = LobbyRelicState::slotOf(relicAsset_->id);
    if (index < 0) return;
    RelicManager::sFormation->remove(index);
    // The row is searched by relic id, not by the formation index.
    if (UiLobbyEquippedRelic* row = uiEquippedRelic.get())
        if (ILvLobbyEquippedRelic* slot = row->slotShowing(relicAsset_->id)) slot->setData(nullptr);
    if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(true);
    EventBus::TriggerEvent(OnRelicDataChanged{relicAsset_.get()});
}

bool UiLobbySelectedRelic::simulateStat(std::int32_t level) {
    if (!relicAsset_) return false;
    // A missing stat view still returns true; false means only that no relic is selected.
    if (UiLobbyRelicStat* s = uiStat.get()) s->simulate(*relicAsset_, level);
    return true;
}

}  // namespace Quorin

#include "Game/Lobby/UiLobbySelectedRelic.h"

#include <algorithm>
#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/Lobby/LobbyGradeLooks.h"
#include "Game/Lobby/LobbyRelicState.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"

namespace Quorin {

namespace {

void toast(std::string_view message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showToast(std::string(message), UiLobbySelectedRelic::kToastSeconds);
}

}  // namespace

void UiLobbySelectedRelic::onEnable() {
    if (relicAsset_) updateUi();
}

void UiLobbySelectedRelic::setData(std::shared_ptr<RelicAsset> relic) {
    if (!relic) return;
    relicAsset_ = std::move(relic);
    if (IconImageText* marker = markerQualityGrade.get()) {
        marker->setText(HeroManager::getQualityGradeName(relicAsset_->grade));
        if (engine::Image* i = marker->icon.get()) i->color = LobbyGradeLooks::colorOf(relicAsset_->grade);
    }
    if (engine::Text* t = textName.get()) t->text = relicAsset_->displayName;
    if (engine::Image* i = iconRelic.get()) i->sprite = relicAsset_->icon;
    updateUi();
    EventBus::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedRelic::updateUi() {
    if (!relicAsset_) return;
    const std::int32_t id = relicAsset_->id;
    currentLevel_ = LobbyRelicState::levelOf(id);
    simulateLevel(currentLevel_);
    const bool owned = currentLevel_ > 0;
    if (ItemNode* node = nodeUnlocked.get()) node->setPositive(owned);
    if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(owned && !LobbyRelicState::isEquipped(id));
    if (engine::Button* b = buttonUnlock.get()) b->setInteractable(!owned);
    const std::int32_t cardCost = HeroManager::getUpgradeCardCost(relicAsset_->grade, currentLevel_);
    const std::int32_t cards = LobbyRelicState::cardsOf(id);
    if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(UiSliderReservedCard::shownCost(currentLevel_, kMaxLevel, cardCost), cards);
    if (engine::Button* b = buttonUpgrade.get())
        b->setInteractable(owned && currentLevel_ < kMaxLevel && cards >= cardCost);
    if (engine::Text* t = textUpgradeCost.get())
        t->text = NumberFormatter::formatNumber(RelicManager::getUpgradeGoldCost(relicAsset_->grade, currentLevel_));
}

void UiLobbySelectedRelic::onClickButtonUpgrade() {
    if (!relicAsset_) return;
    if (currentLevel_ >= kMaxLevel) {
        toast(kToastMaxLevel);
        return;
    }
    switch (RelicManager::upgradeRelic(*relicAsset_)) {
        case UpgradeResult::Upgraded: break;
        case UpgradeResult::MaxLevel: toast(kToastMaxLevel); return;
        case UpgradeResult::NotEnoughCards: toast(kToastNotEnoughCards); return;
        default: return;  // not owned, or the gold store showed its own toast
    }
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
    if (UiLobbyEquippedRelic* row = uiEquippedRelic.get())
        if (ILvLobbyEquippedRelic* slot = row->slotShowing(relicAsset_->id)) slot->setData(nullptr);
    if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(true);
    EventBus::TriggerEvent(OnRelicDataChanged{relicAsset_.get()});
}

std::int32_t UiLobbySelectedRelic::shownLevel() const {
    const UiLobbyRelicStat* stat = uiStat.get();
    return stat ? stat->level() : std::max(currentLevel_, 1);
}

void UiLobbySelectedRelic::simulateLevel(std::int32_t level) {
    if (!relicAsset_) return;
    const std::int32_t shown = std::max(std::min(level, kMaxLevel), 1);
    if (UiLobbyRelicStat* stat = uiStat.get()) stat->simulate(*relicAsset_, shown);
    if (engine::SceneObject* next = buttonSimulateNext.get()) next->setActive(level < kMaxLevel);
    if (engine::SceneObject* prev = buttonSimulatePrev.get()) prev->setActive(currentLevel_ < shown && shown > 1);
}

void UiLobbySelectedRelic::onClickButtonSimulateNextLevel() { simulateLevel(std::min(shownLevel() + 1, kMaxLevel)); }

void UiLobbySelectedRelic::onClickButtonSimulatePrevLevel() {
    simulateLevel(std::max(currentLevel_, shownLevel() - 1));
}

void UiLobbySelectedRelic::onClickButtonResetLevel() { simulateLevel(currentLevel_); }

}  // namespace Quorin

#include "Game/Lobby/UiLobbySelectedHero.h"

#include <algorithm>
#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/SoundManager.h"
#include "Game/HeroSkeletalPreview.h"
#include "Game/Lobby/LobbyGradeLooks.h"
#include "Game/PrefabCatalog.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

void toast(std::string_view message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance())
        hub->showToast(std::string(message), UiLobbySelectedHero::kToastSeconds);
}

std::int32_t levelOf(std::int32_t id) { return HeroManager::sLevel ? HeroManager::sLevel->getLevel(id) : 0; }
std::int32_t cardsOf(std::int32_t id) {
    return HeroManager::sReserveCard ? HeroManager::sReserveCard->getReservedCards(id) : 0;
}

}  // namespace

void UiLobbySelectedHero::onEnable() {
    if (heroAsset_) updateUi();
}

void UiLobbySelectedHero::setData(std::shared_ptr<HeroAsset> hero) {
    if (!hero) return;
    heroAsset_ = std::move(hero);
    if (IconImageText* marker = markerQualityGrade.get()) {
        marker->setText(HeroManager::getQualityGradeName(heroAsset_->grade));
        if (engine::Image* i = marker->icon.get()) i->color = LobbyGradeLooks::colorOf(heroAsset_->grade);
    }
    if (engine::Text* t = textName.get()) t->text = heroAsset_->displayName;
    if (UiLobbyExclusiveSpell* spell = uiExclusiveSpell.get()) spell->setSpell(heroAsset_->exclusiveSpell);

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
    EventBus::TriggerEvent(OnSelectingItemChanged{});
}

void UiLobbySelectedHero::updateUi() {
    if (!heroAsset_) return;
    const std::int32_t id = heroAsset_->id;
    currentLevel_ = levelOf(id);
    simulateLevel(currentLevel_);
    const bool owned = currentLevel_ > 0;
    if (ItemNode* node = nodeUnlocked.get()) node->setPositive(owned);
    if (engine::Button* b = buttonSelect.get()) b->setInteractable(owned && HeroManager::pickedHeroId() != id);
    if (engine::Button* b = buttonUnlock.get()) b->setInteractable(!owned);
    const std::int32_t cardCost = HeroManager::getUpgradeCardCost(heroAsset_->grade, currentLevel_);
    const std::int32_t cards = cardsOf(id);
    if (UiSliderReservedCard* slider = sliderReservedCard.get())
        slider->setData(UiSliderReservedCard::shownCost(currentLevel_, kMaxLevel, cardCost), cards);
    if (engine::Button* b = buttonUpgrade.get())
        b->setInteractable(owned && currentLevel_ < kMaxLevel && cards >= cardCost);
    if (engine::Text* t = textUpgradeCost.get())
        t->text = NumberFormatter::formatNumber(HeroManager::getUpgradeGoldCost(heroAsset_->grade, currentLevel_));
}

void UiLobbySelectedHero::onClickButtonSelect() {
    if (!heroAsset_ || !HeroManager::sCurrentPick || levelOf(heroAsset_->id) <= 0) return;
    HeroManager::sCurrentPick->setId(heroAsset_->id);
    if (engine::Button* b = buttonSelect.get()) b->setInteractable(false);
    EventBus::TriggerEvent(OnHeroDataChanged{heroAsset_.get()});
}

void UiLobbySelectedHero::onClickButtonUpgrade() {
    if (!heroAsset_) return;
    if (currentLevel_ >= kMaxLevel) {
        toast(kToastMaxLevel);
        return;
    }
    std::int32_t xp = 0;
    switch (HeroManager::upgradeHero(*heroAsset_, &xp)) {
        case UpgradeResult::Upgraded: break;
        case UpgradeResult::MaxLevel: toast(kToastMaxLevel); return;
        case UpgradeResult::NotEnoughCards: toast(kToastNotEnoughCards); return;
        default: return;  // not owned, or the gold store showed its own toast
    }
    EventBus::TriggerEvent(OnHeroDataChanged{heroAsset_.get()});
    updateUi();
    if (xp > 0) EventBus::TriggerEvent(OnUserDataUpdated{});
    if (SoundManager* sounds = SoundManager::instance()) sounds->playHeroLevelUp();
}

void UiLobbySelectedHero::onClickButtonUnlock() { toast(kToastUnlock); }

std::int32_t UiLobbySelectedHero::shownLevel() const {
    const UiLobbyHeroStat* stat = uiStat.get();
    return stat ? stat->level() : std::max(currentLevel_, 1);
}

void UiLobbySelectedHero::simulateLevel(std::int32_t level) {
    if (!heroAsset_) return;
    const std::int32_t shown = std::max(std::min(level, kMaxLevel), 1);
    if (UiLobbyHeroStat* stat = uiStat.get()) stat->simulate(heroAsset_->grade, shown);
    if (engine::SceneObject* next = buttonSimulateNext.get()) next->setActive(level < kMaxLevel);
    if (engine::SceneObject* prev = buttonSimulatePrev.get()) prev->setActive(currentLevel_ < shown && shown > 1);
}

void UiLobbySelectedHero::onClickButtonSimulateNextLevel() { simulateLevel(std::min(shownLevel() + 1, kMaxLevel)); }

void UiLobbySelectedHero::onClickButtonSimulatePrevLevel() {
    simulateLevel(std::max(currentLevel_, shownLevel() - 1));
}

void UiLobbySelectedHero::onClickButtonResetLevel() { simulateLevel(currentLevel_); }

}  // namespace Quorin

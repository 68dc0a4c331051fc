/*
 * Shows one hero and upgrades it on request. setData stores the hero and calls updateUi, which
 * copies level, cards and costs from the hero stores into the fields and draws the widgets from
 * them. onClickButtonUpgrade relies on those same fields for its checks, so it refreshes them
 * first, and again after a successful upgrade.
 */
#include "Popup/PopupHeroInfo.h"

#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/CurrencyStore.h"
#include "Helper/HeroManager.h"

namespace Quorin {

namespace {

void toast(std::string_view message) {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(message), PopupHeroInfo::kToastSeconds);
}

void show(const engine::Handle<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* object = o.get()) object->setActive(shown);
}

}  // namespace

void PopupHeroInfo::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    currentRank_ = 1;
    updateUi();
}

void PopupHeroInfo::updateUi() {
    if (!heroAsset_) return;
    const HeroAsset& hero = *heroAsset_;
    // Level 0 means not owned; a store that does not exist yet reads as 0 too.
    currentLevel_ = HeroManager::sLevel ? HeroManager::sLevel->getLevel(hero.id) : 0;
    reservedCards_ = HeroManager::sReserveCard ? HeroManager::sReserveCard->getReservedCards(hero.id) : 0;
    requiredCards_ = HeroManager::getUpgradeCardCost(hero.grade, currentLevel_);
    goldCost_ = HeroManager::getUpgradeGoldCost(hero.grade, currentLevel_);
    const bool owned = currentLevel_ > 0;
    const bool atMax = HeroManager::sLevel && HeroManager::sLevel->isReachedMaxLevel(hero.id);
    if (engine::Text* t = textName.get()) t->text = hero.displayName;
    if (engine::Text* t = textGrade.get()) t->text = HeroManager::getQualityGradeName(hero.grade);
    for (const auto& card : {imageCard, cardRank1, cardRank2})
        if (engine::Image* i = card.get()) i->sprite = hero.primarySprite;
    // An unowned hero shows the get button alone; an owned one shows use plus either upgrade or
    // its maximum form, never both.
    show(buttonGet, !owned);
    show(buttonUse, owned);
    show(buttonUpgrade, owned && !atMax);
    show(buttonUpgradeMax, owned && atMax);
    if (engine::Text* t = textUpgradeCost.get()) t->text = NumberFormatter::formatNumber(goldCost_);
    show(fxAuraLegendary, hero.grade == HeroGrade::Legendary);
    if (engine::Text* t = textRank.get()) t->text = std::to_string(currentRank_);
}

void PopupHeroInfo::onClickButtonGet() {
    Close();
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
}

void PopupHeroInfo::onClickButtonUpgrade() {
    if (!heroAsset_) return;
    updateUi();  // the stores may have changed since the popup was drawn
    // Cards are tested before gold, so a player short of both sees the card message.
    if (reservedCards_ < requiredCards_) {
        toast(kToastNotEnoughCards);
        return;
    }
    if (GoldCurrency::value() < goldCost_) {
        toast(kToastNotEnoughGold);
        return;
    }
    // The checks above only choose a message; upgradeHero has the last word, and any other result
    // ends without effect or events.
    if (HeroManager::upgradeHero(*heroAsset_) != UpgradeResult::Upgraded) return;
    if (engine::ParticleEffect* fx = fxUpgrade.get()) {
        fx->owner()->setActive(true);
        fx->simulate(0);
        fx->play();
    }
    // Redrawn before the events, so a listener that reads this popup finds the new level and
    // costs. The hero goes out as a raw pointer, owned here by heroAsset_.
    updateUi();
    EventBus::TriggerEvent(OnHeroDataChanged{heroAsset_.get()});
    EventBus::TriggerEvent(OnUserDataUpdated{});
}

}  // namespace Quorin

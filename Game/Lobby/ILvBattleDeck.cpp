/*
 * Draws one hero's card; enabling, `setData` and a matching data event all end in `updateUi`,
 * which reads the level afresh from HeroManager.
 */
#include "Game/Lobby/ILvBattleDeck.h"

#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Game/Lobby/UiLobbyHeroStat.h"
#include "Helper/HeroManager.h"

namespace Quorin {

void ILvBattleDeck::onEnable() {
    EventListening::StartEventListener<OnHeroDataChanged>(this);
    updateUi();
}

void ILvBattleDeck::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    updateUi();
}

void ILvBattleDeck::updateUi() {
    // A null hero clears nothing: the last picture and level stay on the card.
    if (!heroAsset_) return;
    if (engine::Image* card = imageCard.get()) card->sprite = heroAsset_->primarySprite;
    const std::int32_t level = HeroManager::sLevel ? HeroManager::sLevel->getLevel(heroAsset_->id) : 0;
    if (engine::Text* t = textLevel.get()) t->text = NumberFormatter::formatLevel(level, UiLobbyHeroStat::kLevelPrefix);
}

void ILvBattleDeck::onClick() {
    if (!heroAsset_) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupHeroInfo(heroAsset_);
}

void ILvBattleDeck::OnEvent(OnHeroDataChanged e) {
    // Matches by asset address, so a change to another hero costs no redraw.
    if (heroAsset_ && e.heroAsset == heroAsset_.get()) updateUi();
}

}  // namespace Quorin

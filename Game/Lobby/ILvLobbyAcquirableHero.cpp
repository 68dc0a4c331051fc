/*
 * Fills the card from the hero asset alone, with no event listening, and sends taps to the info
 * popup.
 */
#include "Game/Lobby/ILvLobbyAcquirableHero.h"

#include "AssetData/Vocabulary/EnumNames.h"
#include "Framework/Ui/CanvasGlobal.h"

namespace Quorin {

void ILvLobbyAcquirableHero::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    // The null is already stored, so the card keeps its old look while `onClick` does nothing.
    if (!heroAsset_) return;
    if (engine::Image* card = imageCard.get()) {
        card->sprite = heroAsset_->primarySprite;
        card->color = kGrayscaleTint;
    }
    if (engine::Text* t = textName.get()) t->text = heroAsset_->displayName;
    if (engine::Text* t = textGrade.get()) t->text = std::string(toString(heroAsset_->grade));
}

void ILvLobbyAcquirableHero::onClick() {
    if (!heroAsset_) return;
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupHeroInfo(heroAsset_);
}

}  // namespace Quorin

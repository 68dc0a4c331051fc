/*
 * Shows a hero's picture on the card image; a null hero clears the sprite and hides the image's
 * object.
 */
#include "Popup/ILvResultHero.h"

#include <utility>

#include "Engine/SceneObject.h"

namespace Quorin {

void ILvResultHero::setData(std::shared_ptr<HeroAsset> heroAsset) {
    heroAsset_ = std::move(heroAsset);
    if (engine::Image* card = imageCard.get()) {
        card->sprite = heroAsset_ ? heroAsset_->primarySprite : std::string();
        card->owner()->setActive(heroAsset_ != nullptr);
    }
}

}  // namespace Quorin

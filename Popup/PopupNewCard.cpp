/*
 * Moves the card through three button states: State1 offers open, State3 hides both buttons during
 * the effect, and State2 offers ok once the card is revealed.
 */
#include "Popup/PopupNewCard.h"

#include "Framework/Utility/ComponentExtensions.h"

namespace Quorin {

void PopupNewCard::setData(std::shared_ptr<HeroAsset> hero) {
    heroAsset_ = std::move(hero);
    if (ItemNode3* node = nodeButtonOpen_Ok.get()) node->setState(TriState::State1);
    if (engine::Text* t = textCardName.get()) {
        // The name is written now but stays hidden until the reveal; without a hero it is empty.
        t->owner()->setActive(false);
        t->text = heroAsset_ ? heroAsset_->displayName : std::string();
    }
}

void PopupNewCard::onClickButtonOpen() {
    if (engine::ParticleEffect* fx = fxOpen.get()) {
        fx->owner()->setActive(true);
        fx->simulate(0);
        fx->play();
    }
    // With the open button gone, a second tap cannot start another reveal during the delay.
    if (ItemNode3* node = nodeButtonOpen_Ok.get()) node->setState(TriState::State3);
    const engine::Handle<PopupNewCard> self(this);
    ComponentExtensions::invokeDelayed(*this, kRevealDelay, [self] {
        PopupNewCard* popup = self.get();
        if (!popup) return;
        // Uses the hero held when the delay ends, not the one at the tap.
        if (engine::Image* card = popup->imageCard.get(); card && popup->heroAsset_)
            card->sprite = popup->heroAsset_->primarySprite;
        if (engine::Text* t = popup->textCardName.get()) t->owner()->setActive(true);
        if (ItemNode3* node = popup->nodeButtonOpen_Ok.get()) node->setState(TriState::State2);
    });
}

}  // namespace Quorin

/*
 * Moves choice cards in and out with tweens: slideIn brings each one from the right, showSelected
 * plays the pick. All tweens carry the card as their target, so killing or completing by card
 * reaches every one.
 */
#include "Popup/ChoiceCardMotion.h"

#include <algorithm>

#include "Engine/CanvasGroup.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Framework/Ui/UiWidthScaler.h"
#include "Framework/Utility/Device.h"

namespace Quorin {

float ChoiceCardMotion::slideStartX() {
    // The floor of 0.01 prevents a division by zero; a scale of 0.5 gives twice the design width.
    return Device::DESIGN_WIDTH / std::max(UiWidthScaler::WidthScaleAll(), 0.01f);
}

void ChoiceCardMotion::slideIn(engine::SceneObject& card, float toX, int index) {
    // Drops old tweens where they stand, so two slides never compete.
    engine::Tweens::kill(&card);
    const engine::Vector3 at = card.localPosition();
    card.setLocalPosition({slideStartX(), at.y, at.z});
    const engine::Handle<engine::SceneObject> c(&card);
    // Card 2 waits 0.3 + 0.2 = 0.5 s off screen and arrives at 0.8 s.
    engine::Tweens::to([c] { return c ? c->localPosition().x : 0.0f; },
                       [c](float x) {
                           if (!c) return;
                           // Reading y and z at each step leaves them free to change.
                           const engine::Vector3 p = c->localPosition();
                           c->setLocalPosition({x, p.y, p.z});
                       },
                       toX, kSlideSeconds)
        .setDelay(kFirstSlideDelay + kSlideDelayStep * static_cast<float>(index))
        .setTarget(&card)
        .setLink(&card);
}

void ChoiceCardMotion::showSelected(engine::SceneObject& card, engine::CanvasGroup* group, bool isSelected) {
    // A pick during the slide puts the card home first.
    engine::Tweens::complete(&card);
    const engine::Handle<engine::SceneObject> c(&card);
    const engine::Handle<engine::CanvasGroup> g(group);
    engine::Tweens::to([c] { return c ? c->localScale() : engine::Vector3::one(); },
                       [c](engine::Vector3 s) {
                           if (c) c->setLocalScale(s);
                       },
                       engine::Vector3::one() * (isSelected ? kPickedScale : kOtherScale), kPickSeconds)
        .setTarget(&card)
        .setLink(&card);
    // Without a group the card only scales.
    if (!group) return;
    // The picked card is gone after 1 s, the others after 0.5 s.
    engine::Tweens::to([g] { return g ? g->alpha : 0.0f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       0.0f, kPickSeconds)
        .setDelay(isSelected ? kPickSeconds : 0)
        .setTarget(&card)
        .setLink(&card);
}

}  // namespace Quorin

/*
 * Animates the enter button with two tweens that run side by side on its scene object, one for the
 * height and one for the group's alpha. Showing restarts the rise from the origin, while hiding
 * sinks from wherever the button stands. The touch flags change at once, ahead of the animation,
 * so a sinking button no longer blocks touches.
 */
#include "Popup/StageEnterButton.h"

#include "Engine/CanvasGroup.h"
#include "Engine/Ease.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

namespace {

void move(engine::CanvasGroup& button, float y, float alpha, bool deactivateAfter) {
    engine::SceneObject* object = button.owner();
    const engine::Handle<engine::SceneObject> o(object);
    const engine::Handle<engine::CanvasGroup> group(&button);
    engine::Tweens::to([o] { return o ? o->anchoredPosition().y : 0.0f; },
                       [o](float v) {
                           if (o) o->setAnchoredPosition({o->anchoredPosition().x, v});
                       },
                       y, StageEnterButton::kSeconds)
        .setTarget(object)
        .setLink(object);
    // Starts from the current alpha, so a show that cuts off a hide at 0.4 fades from 0.4 to 1.
    auto fade = engine::Tweens::to([group] { return group ? group->alpha : 0.0f; },
                                   [group](float a) {
                                       if (group) group->alpha = a;
                                   },
                                   alpha, StageEnterButton::kSeconds);
    fade.setEase(engine::Ease::Linear).setTarget(object).setLink(object);
    if (deactivateAfter)
        fade.onComplete([o] {
            if (o) o->setActive(false);
        });
}

}  // namespace

void StageEnterButton::show(engine::CanvasGroup& button) {
    engine::SceneObject* object = button.owner();
    button.blocksTouches = true;
    button.interactable = true;
    // Ends a hide still under way, whose tweens would otherwise compete with the new ones over
    // height and alpha.
    engine::Tweens::kill(object);
    object->setAnchoredPosition({0, 0});
    object->setActive(true);
    move(button, kRise, 1, false);
}

void StageEnterButton::hide(engine::CanvasGroup& button) {
    button.blocksTouches = false;
    if (!button.owner()->activeSelf()) return;
    button.interactable = false;
    engine::Tweens::kill(button.owner());
    move(button, 0, 0, true);
}

}  // namespace Quorin

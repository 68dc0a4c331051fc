/*
 * Shows and hides one story page by fading its canvas group, and brings up the next button once
 * the text is complete. Both ways of finishing the text, typing to the end or skipping, arrive at
 * onFadedInEntireText.
 */
#include "Popup/UiStory.h"

#include "Engine/CanvasGroup.h"
#include "Engine/Ease.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Engine/TypingText.h"

namespace Quorin {

namespace {

void fade(engine::CanvasGroup& group, float alpha, float seconds) {
    const engine::Handle<engine::CanvasGroup> g(&group);
    // Ends a fade still running on this object, so hiding a page halfway through its fade-in does
    // not leave two tweens writing alpha.
    engine::Tweens::kill(group.owner());
    engine::Tweens::to([g] { return g ? g->alpha : 0.0f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       alpha, seconds)
        .setEase(engine::Ease::Linear)
        .setTarget(group.owner())
        .setLink(group.owner());
}

}  // namespace

void UiStory::show() {
    if (engine::SceneObject* next = buttonNext.get()) next->setActive(false);
    owner()->setActive(true);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0;
        group->blocksTouches = true;
        fade(*group, 1, kFadeInSeconds);
    }
}

void UiStory::hide() {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        // Touches are released at the start of the fade, not after its 0.3 seconds.
        group->blocksTouches = false;
        fade(*group, 0, kFadeOutSeconds);
    }
}

void UiStory::skipTextAnimation() {
    if (engine::TypingText* typing = text.get(); typing && typing->isTyping())
        typing->skip();  // calls back onFadedInEntireText
    else
        onFadedInEntireText();
}

void UiStory::onFadedInEntireText() {
    if (engine::SceneObject* next = buttonNext.get()) next->setActive(true);
}

}  // namespace Quorin

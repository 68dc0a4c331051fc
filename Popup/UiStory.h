#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class TypingText;
}  // namespace engine

namespace Quorin {

// One page of the first-run story: a picture, a text that types itself out, and a next button
// that shows once all of the text is there. The picture leaves the page at the end to stay on
// screen at the page's anchor point.
class UiStory : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.3f;

    // Authored.
    engine::Handle<engine::SceneObject> anchorPoint;
    engine::Handle<engine::SceneObject> image;
    engine::Handle<engine::TypingText> text;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::SceneObject> buttonNext;

    // Activates the page from alpha 0, fading in; the text types out from its start.
    void show();
    // Fades the page out and lets touches through it; it stays active.
    void hide();
    // All of the text at once, and the next button.
    void skipTextAnimation();
    // Called by the text when all of it has appeared.
    void onFadedInEntireText();
};

}  // namespace Quorin

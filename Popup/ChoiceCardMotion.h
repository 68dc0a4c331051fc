#pragma once

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace Quorin {

// The motions every in-battle choice card shares. Tweens are linked to the card's object, so they
// die with it; they run on game time.
class ChoiceCardMotion {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kFirstSlideDelay = 0.3f;
    static constexpr float kSlideDelayStep = 0.1f;
    static constexpr float kPickedScale = 1.2f;
    static constexpr float kOtherScale = 0.5f;
    static constexpr float kPickSeconds = 0.5f;
    static constexpr float kApplyAfterPickSeconds = 0.95f;

    // Where a card starts its slide: off the right edge, the design width over the width scale.
    static float slideStartX();
    // Card `index` jumps to slideStartX and slides to `toX` over 0.3 s, after 0.3 + 0.1 × index s.
    static void slideIn(engine::SceneObject& card, float toX, int index);
    // The picked card grows to 1.2 over 0.5 s and then fades over 0.5 s; the others shrink to 0.5
    // and fade over 0.5 s at once.
    static void showSelected(engine::SceneObject& card, engine::CanvasGroup* group, bool isSelected);
};

}  // namespace Quorin

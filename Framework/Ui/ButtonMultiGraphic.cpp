/*
 * Extends the engine button's two state hooks so that extra graphics follow its tint, with one
 * fader member driving them all.
 */
#include "Framework/Ui/ButtonMultiGraphic.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ButtonMultiGraphic::setActive(bool isActive) {
    if (owner()) owner()->setActive(isActive);
}

void ButtonMultiGraphic::setColorTintNormal(engine::Color color) {
    // The colours are changed in a copy and set as a whole, so the other states keep theirs.
    engine::ButtonColors c = colors();
    c.normal = color;
    setColors(c);
}

void ButtonMultiGraphic::applyState(engine::ButtonState state, bool instant) {
    Button::applyState(state, instant);
    // Chosen anew at each state change, so a switched syncColorTint shows from the next one.
    const ColorBlock block = syncColorTint ? ColorBlock::of(colors()) : m_ExtraColorBlock;
    const engine::Color target = block.colorFor(state);
    // An instant change passes a fade of 0 whatever the block's duration.
    const float fade = instant ? 0.f : block.fadeDuration;
    for (const auto& graphic : listExtraGraphic) fader_.fade(graphic, target, fade);
}

void ButtonMultiGraphic::clearState() {
    Button::clearState();
    for (const auto& graphic : listExtraGraphic) fader_.setAtOnce(graphic, engine::Color::white());
}

}  // namespace Quorin

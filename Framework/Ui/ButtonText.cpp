/*
 * Carries the button's state colour over to a label and extra graphics, and lets callers set the
 * label's text, the normal colour and the object's visibility.
 */
#include "Framework/Ui/ButtonText.h"

#include "Engine/SceneObject.h"

namespace Quorin {

void ButtonText::setText(const std::string& text) {
    if (m_Text) m_Text->text = text;
}

void ButtonText::setActive(bool isActive) {
    if (owner()) owner()->setActive(isActive);
}

void ButtonText::setColorTintNormal(engine::Color color) {
    engine::ButtonColors c = colors();
    c.normal = color;
    setColors(c);
}

void ButtonText::applyState(engine::ButtonState state, bool instant) {
    Button::applyState(state, instant);
    // This return comes before the loop too, so without a label the extras keep their colour even
    // when the list is filled.
    if (!m_Text) return;
    const ColorBlock block = syncColorTint ? ColorBlock::of(colors()) : m_TextColorBlock;
    // Worked out once, so label and extras share one colour and one duration.
    const engine::Color target = block.colorFor(state);
    const float fade = instant ? 0.f : block.fadeDuration;
    fader_.fade(m_Text, target, fade);
    for (const auto& graphic : listExtraGraphic) fader_.fade(graphic, target, fade);
}

void ButtonText::clearState() {
    Button::clearState();
    // The same condition as in applyState: extras that were not tinted are not reset.
    if (!m_Text) return;
    fader_.setAtOnce(m_Text, engine::Color::white());
    for (const auto& graphic : listExtraGraphic) fader_.setAtOnce(graphic, engine::Color::white());
}

}  // namespace Quorin

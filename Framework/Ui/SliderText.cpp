/*
 * Passes the value, caption and fill sprite on to three handles that may each be empty: a setter
 * then does nothing and value gives 0. resetReferences fills the handles from the owner's
 * hierarchy.
 */
#include "Framework/Ui/SliderText.h"

#include "Engine/SceneObject.h"

namespace Quorin {

float SliderText::value() const { return slider ? slider->value() : 0.f; }

void SliderText::setValue(float v) {
    if (slider) slider->setValue(v);
}

void SliderText::setText(const std::string& text) {
    if (textProgress) textProgress->text = text;
}

void SliderText::setImageFill(const std::string& sprite) {
    if (imageFill) imageFill->sprite = sprite;
}

void SliderText::resetReferences() {
    if (!owner()) return;
    slider = owner()->getComponent<engine::Slider>();
    textProgress = owner()->getComponentInChildren<engine::Text>(true);
    // Without a slider there is no fill area to search, so imageFill is cleared rather than left
    // on an old image.
    const engine::SceneObject* fillArea = slider ? slider->owner()->findChild(std::string(kFillAreaName)) : nullptr;
    imageFill = fillArea ? fillArea->getComponentInChildren<engine::Image>(true) : nullptr;
}

void SliderTextSpriteTrigger::setValue(float v) {
    setImageFill(v < 1 ? unfulfilled : fulfilled);
    SliderText::setValue(v);
}

}  // namespace Quorin

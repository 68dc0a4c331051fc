/*
 * Builds two composite widgets, a labelled icon and a card progress bar, from the shared template
 * parts and wires their child objects into the components that use them.
 */
#include "Popup/HeroScreenParts.h"

#include "Engine/Slider.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/SliderText.h"
#include "Game/Lobby/UiSliderReservedCard.h"
#include "Popup/TemplateParts.h"

namespace Quorin {

using engine::SceneObject;
using TemplateParts::box;
using TemplateParts::label;
using TemplateParts::picture;

IconImageText* HeroScreenParts::marker(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                       const std::string& iconSprite, float fontSize) {
    SceneObject* o = box(parent, name, size, at);
    auto* m = o->addComponent<IconImageText>();
    // The icon sits in a square at the left end. With size 200x60 it is 48x48 and centred at x =
    // -70.
    m->icon = picture(*o, "Icon", {size.y * 0.8f, size.y * 0.8f}, {-size.x / 2 + size.y * 0.5f, 0}, iconSprite);
    // The text takes the width left of that square: at 200x60 it is 140 wide, centred at x = 30,
    // so it starts where the square ends.
    m->textContent = label(*o, "Text", {size.x - size.y, size.y}, {size.y / 2, 0}, fontSize, "",
                           engine::TextAlignment::Left);
    return m;
}

UiSliderReservedCard* HeroScreenParts::cardSlider(SceneObject& parent, Vector2 size, Vector2 at, float fontSize) {
    SceneObject* o = box(parent, "SliderReservedCard", size, at);
    auto* slider = o->addComponent<engine::Slider>();
    auto* text = o->addComponent<SliderText>();
    text->slider = slider;
    text->textProgress = label(*o, "Count", size, {0, 0}, fontSize);
    auto* card = o->addComponent<UiSliderReservedCard>();
    card->sliderReservedCard = text;
    return card;
}

}  // namespace Quorin

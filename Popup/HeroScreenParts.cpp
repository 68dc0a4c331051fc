#include "Popup/HeroScreenParts.h"

#include "Engine/Slider.h"
#include "Framework/Ui/IconImageText.h"
#include "Framework/Ui/SliderText.h"
#include "Game/Lobby/UiSliderReservedCard.h"

namespace Quorin {

using engine::SceneObject;

SceneObject* HeroScreenParts::box(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject* o = SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

engine::Image* HeroScreenParts::picture(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                        const std::string& sprite, bool touchable) {
    auto* i = box(parent, name, size, at)->addComponent<engine::Image>();
    i->sprite = sprite;
    i->raycastTarget = touchable;
    return i;
}

engine::Text* HeroScreenParts::label(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                     float fontSize, const std::string& text, engine::TextAlignment align) {
    auto* t = box(parent, name, size, at)->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

engine::Button* HeroScreenParts::plainButton(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                             const std::string& text, const std::string& sprite) {
    SceneObject* o = picture(parent, name, size, at, sprite, true)->owner();
    if (!text.empty()) label(*o, "Label", size, {0, 0}, size.y * 0.36f, text);
    return o->addComponent<engine::Button>();
}

IconImageText* HeroScreenParts::marker(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                       const std::string& iconSprite, float fontSize) {
    SceneObject* o = box(parent, name, size, at);
    auto* m = o->addComponent<IconImageText>();
    m->icon = picture(*o, "Icon", {size.y * 0.8f, size.y * 0.8f}, {-size.x / 2 + size.y * 0.5f, 0}, iconSprite);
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

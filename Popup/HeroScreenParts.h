#pragma once

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/Vector.h"

namespace Quorin {

class IconImageText;
class UiSliderReservedCard;

// Building blocks of the hero and relic screens' layouts (the lobby pages and their popups), on
// the design canvas: each part is placed by its centre and size in its parent's units.
class HeroScreenParts {
public:
    using Vector2 = engine::Vector2;

    static engine::SceneObject* box(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at);
    static engine::Image* picture(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                  const std::string& sprite, bool touchable = false);
    static engine::Text* label(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                               float fontSize, const std::string& text = {},
                               engine::TextAlignment align = engine::TextAlignment::Center);
    // A button drawn as `sprite` with `text` across it; its click calls `onClick` on `target`, in
    // whatever copy of the tree the button ends up in.
    template <typename T>
    static engine::Button* button(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                  T* target, void (T::*onClick)(), const std::string& text, const std::string& sprite) {
        engine::Button* b = plainButton(parent, name, size, at, text, sprite);
        const engine::Handle<T> handle(target);
        b->onClick.add([handle, onClick] {
            if (T* t = handle.get()) (t->*onClick)();
        });
        return b;
    }
    static engine::Button* plainButton(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                       const std::string& text, const std::string& sprite);
    // A grade or class marker: a coloured icon with its name beside it.
    static IconImageText* marker(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                 const std::string& iconSprite, float fontSize);
    // A bar of cards held toward the next level, with "held/needed" over it.
    static UiSliderReservedCard* cardSlider(engine::SceneObject& parent, Vector2 size, Vector2 at, float fontSize);
};

}  // namespace Quorin

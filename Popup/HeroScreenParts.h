#pragma once


#include "Engine/SceneObject.h"
#include "Engine/Vector.h"

namespace Quorin {

class IconImageText;
class UiSliderReservedCard;

// The hero and relic screens' own parts (the lobby pages and their popups), built of the shared
// template parts: each is placed by its centre and size in its parent's units.
class HeroScreenParts {
public:
    using Vector2 = engine::Vector2;

    // A grade or class marker: a coloured icon with its name beside it.
    static IconImageText* marker(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                 const std::string& iconSprite, float fontSize);
    // A bar of cards held toward the next level, with "held/needed" over it.
    static UiSliderReservedCard* cardSlider(engine::SceneObject& parent, Vector2 size, Vector2 at, float fontSize);
};

}  // namespace Quorin

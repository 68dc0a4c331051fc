#pragma once

#include <utility>
#include <vector>

#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/Tween.h"
#include "Engine/Visual.h"

namespace Quorin {

// The colours of a button's states for graphics it tints beyond its own target, with a colour
// multiplier (applied to all four channels) and the fade time of a state change.
struct ColorBlock {
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    engine::Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    engine::Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    engine::Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    // A button's own colours. The engine's button tints its target at once, so this block has no
    // fade: graphics that follow it change together with the button's own picture.
    static ColorBlock of(const engine::ButtonColors& colors);
    // The state's colour times the multiplier; a state without a colour gives opaque black.
    engine::Color colorFor(engine::ButtonState state) const;
};

// Fades the state tint of graphics on real time (the game's time scale does not slow a button);
// a new fade of a graphic replaces the one running on it. Fades are run-time state, not copied.
class TintFader {
public:
    void fade(const engine::Handle<engine::Visual>& graphic, engine::Color target, float duration);
    void setAtOnce(const engine::Handle<engine::Visual>& graphic, engine::Color target) { fade(graphic, target, 0); }

private:
    engine::FreshOnCopy<std::vector<std::pair<engine::Handle<engine::Visual>, engine::TweenRef>>> running_;
};

}  // namespace Quorin

/*
 * Turns a button state into a tint and brings graphics to that tint, at once or over time.
 * ColorBlock picks and scales the colour; TintFader applies a colour it is given and keeps one
 * list entry per graphic with a running tween. That entry is how a later call finds and stops the
 * earlier fade.
 */
#include "Framework/Ui/ColorBlock.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

using engine::Color;
using engine::Handle;
using engine::Visual;

ColorBlock ColorBlock::of(const engine::ButtonColors& colors) {
    ColorBlock b;
    b.normalColor = colors.normal;
    b.pressedColor = colors.pressed;
    b.disabledColor = colors.disabled;
    b.colorMultiplier = colors.multiplier;
    b.fadeDuration = 0;
    return b;
}

Color ColorBlock::colorFor(engine::ButtonState state) const {
    Color c = Color::black();
    switch (state) {
        case engine::ButtonState::Normal: c = normalColor; break;
        case engine::ButtonState::Pressed: c = pressedColor; break;
        case engine::ButtonState::Disabled: c = disabledColor; break;
    }
    // The multiplier reaches alpha too: at 0.5, opaque white becomes half-grey at half alpha.
    return c * colorMultiplier;
}

void TintFader::fade(const Handle<Visual>& graphic, Color target, float duration) {
    if (!graphic) return;
    auto& running = *running_;
    // Drops entries whose graphic is gone or whose tween has ended, so the list does not grow with
    // each state change.
    std::erase_if(running, [](const auto& entry) { return !entry.first || !entry.second.isActive(); });
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& e) { return e.first == graphic; });
    if (it != running.end()) {
        it->second.kill();
        running.erase(it);
    }
    // The old fade has to be stopped by now, or its next step would overwrite the tint set here.
    if (duration <= 0) {
        graphic->setTint(target);
        return;
    }
    Handle<Visual> g = graphic;
    engine::TweenRef tween =
        engine::Tweens::to([g] { return g ? g->tint() : Color::white(); },
                           [g](Color c) {
                               if (g) g->setTint(c);
                           },
                           target, duration)
            .setEase(engine::Ease::Linear)
            .setIgnoreTimeScale()
            .setLink(graphic->owner());
    running.emplace_back(graphic, tween);
}

}  // namespace Quorin

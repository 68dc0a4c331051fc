#pragma once

#include "Engine/Color.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Engine/Vector.h"
#include "Engine/VertexGradient.h"

namespace Quorin {

// One floating damage number, pooled: it hides itself at the end of its show, which frees it.
//
// show: the number pops from half size to full over 0.2 × s with an overshoot, and 0.85 × s after
// the show shrinks to 0.2 over 0.15 × s and hides, with s = 0.8 / the game speed, so it lives
// 0.8 s of game time at speed 1 and looks the same at every speed. Its tweens are linked to its
// object; a new show kills the running ones.
class FloatDamage : public engine::Component {
public:
    static constexpr float kBaseLife = 0.8f;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kShrinkDelay = 0.85f;
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kEndScale = 0.2f;

    engine::Handle<engine::Text> textAmount;

    // `pos` is in the parent's space: the pools stand in a world layer over the HUD, so a world
    // position there is drawn where the camera shows it.
    void show(engine::Vector3 pos, int amount);
    FloatDamage& setColor(engine::Color color);
    FloatDamage& setGradientColor(const engine::VertexGradient& gradient);

    // s for the current game speed; a speed that is not above 0 counts as 1.
    static float lifeScale();

protected:
    // Without an authored text, the one on its own object.
    void onCreate() override;
};

}  // namespace Quorin

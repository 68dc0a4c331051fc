/*
 * Runs the show of one pooled damage number. The colour setters dress the number and show then
 * places it and starts two tweens, a pop and a delayed shrink that ends by hiding the object.
 * Durations are multiplied by lifeScale, read once per show, so a speed change leaves running
 * numbers as they are.
 */
#include "Game/Bastovar/FloatDamage.h"

#include <cmath>
#include <string>

#include "Engine/Ease.h"
#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"
#include "Helper/GameSession.h"

namespace Quorin {

void FloatDamage::onCreate() {
    if (!textAmount && owner()) textAmount = owner()->getComponent<engine::Text>();
}

float FloatDamage::lifeScale() {
    const float speed = GameSession::timeScale();
    // At speed 2 this is 0.4: the pop takes 0.08 s, the shrink starts at 0.34 s and the number
    // hides at 0.4 s.
    return kBaseLife / (std::isfinite(speed) && speed > 0 ? speed : 1.0f);
}

FloatDamage& FloatDamage::setColor(engine::Color color) {
    if (textAmount) {
        textAmount->color = color;
        // A pooled number may still carry the gradient of an earlier show.
        textAmount->enableVertexGradient = false;
    }
    return *this;
}

FloatDamage& FloatDamage::setGradientColor(const engine::VertexGradient& gradient) {
    if (textAmount) {
        textAmount->color = engine::Color::white();
        textAmount->colorGradient = gradient;
        textAmount->enableVertexGradient = true;
    }
    return *this;
}

void FloatDamage::show(engine::Vector3 pos, int amount) {
    engine::SceneObject* o = owner();
    if (!o) return;
    o->setAsLastSibling();
    if (textAmount) textAmount->text = std::to_string(amount);
    o->setLocalPosition(pos);
    // Must come before the new scale: a shrink left from the last show would go on writing it and
    // then hide the number.
    engine::Tweens::kill(this);
    o->setLocalScale(engine::Vector3::one() * kStartScale);
    const float s = lifeScale();
    // Linked to `o`, the tweens end once it is removed: a plain pointer fits in the callbacks
    // without a heap block (a damage number shows on every hit).
    auto get = [o] { return o->localScale(); };
    auto set = [o](engine::Vector3 v) { o->setLocalScale(v); };
    engine::Tweens::to(get, set, engine::Vector3::one(), kPopSeconds * s)
        .setEase(engine::Ease::OutBack)
        .setTarget(this)
        .setLink(o);
    engine::Tweens::to(get, set, engine::Vector3::one() * kEndScale, kShrinkSeconds * s)
        .setDelay(kShrinkDelay * s)
        .setTarget(this)
        .setLink(o)
        .onComplete([o] { o->setActive(false); });
}

}  // namespace Quorin

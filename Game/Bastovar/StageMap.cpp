/*
 * Animates the stage map with two tweens: a scale-in that a routine can wait on, and a shake that
 * moves an object around its rest position. Both tweens are linked to the object they move and
 * reach it through handles, so their callbacks do nothing once it is gone. A new shake replaces a
 * running one.
 */
#include "Game/Bastovar/StageMap.h"

#include <cmath>
#include <numbers>

#include "Engine/Tweens.h"
#include "Game/Bastovar/BattleRandom.h"

namespace Quorin {

engine::wait::WaitAwaiter StageMap::scaleIn() {
    engine::SceneObject* map = owner();
    map->setLocalScale({scaleInFrom, scaleInFrom, scaleInFrom});
    engine::Handle<engine::SceneObject> handle(map);
    scaleTween_ = engine::Tweens::to([handle] { return handle ? handle->localScale() : engine::Vector3{1, 1, 1}; },
                                     [handle](engine::Vector3 s) {
                                         if (handle) handle->setLocalScale(s);
                                     },
                                     engine::Vector3{1, 1, 1}, kScaleInSeconds)
                      .setEase(engine::Ease::InQuad)
                      .setDelay(kScaleInDelay)
                      .setLink(map);
    engine::TweenRef tween = scaleTween_;
    // The wait watches the tween, so it covers the start delay as well as the scaling.
    return engine::wait::until([tween] { return !tween.isActive(); });
}

engine::SceneObject* StageMap::shakingObject() const { return shaking ? shaking.get() : owner(); }

void StageMap::shake(float seconds, float strength) {
    engine::SceneObject* target = shakingObject();
    if (!target) return;
    // A running shake has displaced the object, so it is put back before the rest position is
    // read; otherwise each overlapping shake would shift the map a little further.
    if (shakeTween_.isActive()) {
        shakeTween_.kill();
        target->setLocalPosition(shakeRest_);
    }
    shakeRest_ = target->localPosition();
    // One direction per vibration, each turned at most kShakeRandomness from the opposite of the
    // last; drawn now from the looks stream so that gameplay draws never shift.
    float angles[kShakeVibrato];
    float angle = BattleRandom::looks().range(0.0f, 360.0f);
    for (float& a : angles) {
        a = angle;
        // Adding 180 makes successive vibrations swing to roughly opposite sides: after 40 degrees
        // the next is 220, give or take kShakeRandomness.
        angle += 180 + BattleRandom::looks().range(-kShakeRandomness, kShakeRandomness);
    }
    engine::Handle<engine::SceneObject> handle(target);
    const engine::Vector3 rest = shakeRest_;
    shakeTween_ =
        engine::Tweens::to([] { return 0.0f; },
                           [handle, rest, strength, a = std::to_array(angles)](float t) {
                               if (!handle) return;
                               // Strength fades out; the offset is 0 at each vibration's ends.
                               const float phase = t * kShakeVibrato;
                               // At t = 1 the phase equals kShakeVibrato, one past the last angle,
                               // hence the min.
                               const int i = std::min(static_cast<int>(phase), kShakeVibrato - 1);
                               // A phase of 1.5 is halfway through vibration 1, where the sine
                               // peaks at 1.
                               const float inVibration = std::sin((phase - static_cast<float>(i)) * std::numbers::pi_v<float>);
                               const float amount = strength * (1 - t) * inVibration;
                               const float rad = a[static_cast<std::size_t>(i)] * std::numbers::pi_v<float> / 180;
                               handle->setLocalPosition({rest.x + amount * std::cos(rad), rest.y + amount * std::sin(rad), rest.z});
                           },
                           1.0f, seconds)
            .setLink(target)
            .onComplete([handle, rest] {
                if (handle) handle->setLocalPosition(rest);
            });
}

}  // namespace Quorin

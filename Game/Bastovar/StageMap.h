#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween.h"

namespace Quorin {

// The component on the root of each stage's map template. Its tweens run on engine time and are
// bound to the map's life.
class StageMap : public engine::Component {
public:
    static constexpr float kScaleInDelay = 0.3f;
    static constexpr float kScaleInSeconds = 1;
    static constexpr float kShakeHeavySeconds = 1.5f;
    static constexpr float kShakeHeavyStrength = 0.04f;
    static constexpr float kShakeMediumSeconds = 0.8f;
    static constexpr float kShakeMediumStrength = 0.02f;
    static constexpr int kShakeVibrato = 7;
    static constexpr float kShakeRandomness = 50;  // degrees a new shake direction may turn

    // Authored. The transform that shakes (the map's own when not set); the starting scale factor.
    engine::Handle<engine::SceneObject> shaking;
    float scaleInFrom = 1;

    // Local scale = scaleInFrom, then tweened to 1 over 1 s after a 0.3 s delay (in-quad); the
    // wait ends when the tween is done (or gone).
    engine::wait::WaitAwaiter scaleIn();
    // Kills a running shake first, then shakes the position: strength fades to 0 over the
    // duration, the direction changes kShakeVibrato times, and the position returns to where it was.
    void shakeHeavy() { shake(kShakeHeavySeconds, kShakeHeavyStrength); }
    void shakeMedium() { shake(kShakeMediumSeconds, kShakeMediumStrength); }

private:
    engine::SceneObject* shakingObject() const;
    void shake(float seconds, float strength);

    engine::TweenRef scaleTween_;
    engine::TweenRef shakeTween_;
    engine::Vector3 shakeRest_{};
};

}  // namespace Quorin

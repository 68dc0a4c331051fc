#pragma once

#include "Engine/Component.h"
#include "Engine/Ease.h"
#include "Engine/Listeners.h"
#include "Engine/Tween.h"
#include "Engine/Vector.h"

namespace Quorin {

// A tween authored on a template: its own object's local scale or local position goes from `from`
// to `to` over `duration` game seconds after `delay`. Linked to the object, so it holds while the
// object is inactive and dies with it. Restarting kills the running play first; onComplete runs
// once at the end of each play that is not killed.
class TweenAnimation : public engine::Component {
public:
    enum class Kind { Scale, LocalMove };

    Kind kind = Kind::Scale;
    engine::Vector3 from = engine::Vector3::zero();
    engine::Vector3 to = engine::Vector3::one();
    float duration = 0.3f;
    float delay = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Listeners<> onComplete;

    // From `from` again.
    void restart();
    void pause();
    void play();
    void kill();
    // A play runs (paused or not) and has not ended.
    bool isActive() const { return tween_.isActive(); }
    bool isPlaying() const { return tween_.isPlaying(); }

protected:
    // An object taken away (a popup hidden) drops its play: onComplete will not come.
    void onDisable() override { kill(); }

private:
    void apply(engine::Vector3 value);
    engine::Vector3 current() const;

    engine::TweenRef tween_;
};

}  // namespace Quorin

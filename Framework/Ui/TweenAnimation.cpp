/*
 * Plays one tween on the owner's scale or position, as kind selects; apply and current are the
 * tween's write and read ends. tween_ holds the latest play, and restart, pause, play and kill act
 * on that one.
 */
#include "Framework/Ui/TweenAnimation.h"

#include "Engine/SceneObject.h"
#include "Engine/Tweens.h"

namespace Quorin {

void TweenAnimation::apply(engine::Vector3 value) {
    engine::SceneObject* o = owner();
    if (!o) return;
    if (kind == Kind::Scale)
        o->setLocalScale(value);
    else
        o->setLocalPosition(value);
}

engine::Vector3 TweenAnimation::current() const {
    const engine::SceneObject* o = owner();
    if (!o) return to;
    return kind == Kind::Scale ? o->localScale() : o->localPosition();
}

void TweenAnimation::restart() {
    kill();
    engine::SceneObject* o = owner();
    if (!o) return;
    // Applied before the tween is made, so the object already shows the start value during the
    // delay and current gives the tween the right place to begin.
    apply(from);
    engine::Handle<TweenAnimation> self(this);
    tween_ = engine::Tweens::to([self] { return self ? self->current() : engine::Vector3::zero(); },
                                [self](engine::Vector3 v) {
                                    if (self) self->apply(v);
                                },
                                to, duration)
                 .setDelay(delay)
                 .setEase(ease)
                 .setTarget(this)
                 .setLink(o)
                 .onComplete([self] {
                     if (self) self->onComplete.invoke();
                 });
}

void TweenAnimation::pause() { tween_.pause(); }
void TweenAnimation::play() { tween_.play(); }
void TweenAnimation::kill() { tween_.kill(); }

}  // namespace Quorin

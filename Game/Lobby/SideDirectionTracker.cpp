/*
 * Polls the target's local x on a timer and mirrors the first child when the sideways direction
 * changes. The routine started on enable calls check, which compares x with lastX_ and then renews
 * it, so a drift of no more than DETECTING_DISTANCE per check never turns the child.
 */
#include "Game/Lobby/SideDirectionTracker.h"

namespace Quorin {

void SideDirectionTracker::onCreate() {
    currentSide_ = defaultSide;
    setTarget(owner());
}

void SideDirectionTracker::setTarget(engine::SceneObject* target) {
    target_ = target;
    // Starting from the new target's own x keeps the gap between two targets from counting as a
    // move.
    lastX_ = target ? target->localPosition().x : 0;
}

engine::Routine SideDirectionTracker::trackFaceDirection(SideDirectionTracker* self) {
    // The routine ends with its host, so `self` outlives every resumption.
    for (;;) {
        co_await engine::wait::seconds(kCheckSeconds);
        self->check();
    }
}

void SideDirectionTracker::check() {
    const engine::SceneObject* target = target_.get();
    if (!target) return;
    const float x = target->localPosition().x;
    const bool facesRight = defaultSide == FacingSide::Right;
    if (x > lastX_ + DETECTING_DISTANCE && currentSide_ != FacingSide::Right) {
        currentSide_ = FacingSide::Right;
        // 1 shows the picture as drawn and -1 mirrors it: a child drawn facing left gets -1 when
        // it moves right.
        setChildScaleX(facesRight ? 1 : -1);
    } else if (x < lastX_ - DETECTING_DISTANCE && currentSide_ == FacingSide::Right) {
        setChildScaleX(facesRight ? -1 : 1);
        currentSide_ = FacingSide::Left;
    }
    lastX_ = x;
}

void SideDirectionTracker::setChildScaleX(float x) {
    engine::SceneObject* self = owner();
    if (!self || self->childCount() == 0) return;
    engine::SceneObject* child = self->child(0);
    engine::Vector3 scale = child->localScale();
    scale.x = x;
    child->setLocalScale(scale);
}

}  // namespace Quorin

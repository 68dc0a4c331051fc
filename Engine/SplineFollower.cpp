/*
 * Keeps a distance along a path and turns it into an object position. The frame handler or an
 * outside caller drives advance, which steps the distance, applies the end rule of the mode,
 * places the object and then reports an end. setDistance resets the travel state that advance
 * keeps between calls.
 */
#include "Engine/SplineFollower.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace engine {

void SplineFollower::place() {
    if (SplinePath* p = path.get(); p && owner()) owner()->setPosition(p->evaluateAtDistance(distance_, sampleHint_));
}

float SplineFollower::percent() const {
    const SplinePath* p = path.get();
    const float len = p ? p->length() : 0;
    return len > 0 ? distance_ / len : 0;
}

void SplineFollower::setPercent(float percent) {
    const SplinePath* p = path.get();
    setDistance((std::isfinite(percent) ? percent : 0) * (p ? p->length() : 0));
}

void SplineFollower::setDistance(float distance) {
    const SplinePath* p = path.get();
    const float len = p ? p->length() : 0;
    // The negated test also sends NaN to 0. Without a path the length is 0, so the stored distance
    // becomes 0 too.
    if (!(distance > 0)) distance = 0;
    distance_ = distance < len ? distance : len;
    direction_ = 1;
    resting_ = false;
    if (follow) place();
}

void SplineFollower::moveTo(float distance) {
    setDistance(distance);
    if (!follow) place();
}

void SplineFollower::advance(float seconds) {
    if (!follow) return;
    SplinePath* p = path.get();
    const float len = p ? p->length() : 0;
    if (!(len > 0) || !std::isfinite(seconds) || !std::isfinite(speed)) {
        // The distance stays as it was, which keeps NaN and infinity out of it, but the object is
        // still placed, so it follows a path that itself moves.
        place();
        return;
    }
    const double step = static_cast<double>(speed) * seconds * direction_;
    double d = distance_ + step;
    bool ended = false;
    switch (mode) {
        case FollowMode::Clamp:
            if (d >= len || d <= 0) {
                const bool atEnd = step != 0;
                d = d >= len ? len : 0;
                // Arriving counts once; resting against the end, or moving away, does not.
                ended = atEnd && !resting_;
                // A step of 3 from 8 on a length of 10 lands on 10 and sets this flag; the next
                // forward step finds it set and stays silent.
                resting_ = atEnd;
            } else {
                resting_ = false;
            }
            break;
        case FollowMode::Loop:
            if (d >= len || d < 0) {
                ended = true;
                // The remainder keeps the overshoot, even across several laps: on a length of 10,
                // 23 becomes 3, while -2 stays -2 and gets 10 added to reach 8.
                d = std::fmod(d, static_cast<double>(len));
                if (d < 0) d += len;
            }
            break;
        case FollowMode::PingPong: {
            if (step != 0 && (d >= len || d <= 0)) {
                ended = true;
                // Work as if moving forward (mirror a backward step), fold into one there-and-back
                // of 2 × len: the start lies in the first half, where the fold keeps the direction;
                // the second half reverses it. Arriving exactly at an end counts as a turn.
                const bool mirrored = step < 0;
                // With length 10, going from 9 by +3 gives 12, which folds to 8 and reverses.
                // Going from 1 by -3 gives -2, mirrored to 12, folded to 8 and mirrored back to 2,
                // also reversed.
                const double x = mirrored ? len - d : d;
                const double period = 2.0 * len;
                double u = std::fmod(x, period);
                if (u < 0) u += period;
                const bool back = u >= len;
                const double folded = back ? period - u : u;
                d = mirrored ? len - folded : folded;
                if (back) direction_ = -direction_;
            }
            break;
        }
    }
    distance_ = static_cast<float>(d);
    place();
    // Runs last, after all state is written, so a listener may call setDistance without having its
    // change overwritten here.
    if (ended && listeners_->onEnd) listeners_->onEnd();
}

void SplineFollower::onFrame() {
    if (advanceInFrame) advance(Time::deltaTime());
}

}  // namespace engine

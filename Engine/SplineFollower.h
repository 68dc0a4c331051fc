#pragma once

#include <functional>

#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/SplinePath.h"

namespace engine {

// What a follower does at an end of its path.
enum class FollowMode {
    Clamp,     // stops there
    Loop,      // jumps to the other end and goes on
    PingPong,  // turns round
};

// Moves its object along a path: keeps a distance along it and, while `follow` is on, puts the
// object at that distance's position each time it advances.
//
// It advances in its frame handler by speed × Time::deltaTime() (game time) when advanceInFrame is
// set; a battle clock clears that flag and calls advance(dt) itself. While `follow` is off it
// neither moves nor places its object, so other code may move the object meanwhile.
//
// onEnd runs after the object was placed, at most once per advance: with Clamp when the follower
// arrives at an end (not again while it rests there), with Loop at each wrap, with PingPong at each
// turn. A path of length 0, or no path, moves nothing and ends nothing. Distances are in the path's
// units (see SplinePath). A copy keeps the path, speed, mode, flags and distance, but not onEnd.
class SplineFollower : public Component {
public:
    Handle<SplinePath> path;
    float speed = 1;  // path units per second; negative runs toward the start
    FollowMode mode = FollowMode::Clamp;
    bool follow = true;
    bool advanceInFrame = true;

    void setOnEnd(std::function<void()> onEnd) { listeners_->onEnd = std::move(onEnd); }

    // Moves by speed × seconds (while follow is on) and places the object.
    void advance(float seconds);
    float distance() const { return distance_; }
    // Clamped into the path, places the object at once while follow is on, and turns a ping-pong
    // follower forward again.
    void setDistance(float distance);
    // setDistance, then places the object even while follow is off (something else pushes it
    // along the path); the table search starts where the last one ended.
    void moveTo(float distance);
    // distance / length; 0 without a path of length.
    float percent() const;
    void setPercent(float percent);
    // +1 forward, -1 after an odd number of ping-pong turns.
    int direction() const { return direction_; }

protected:
    void onFrame() override;

private:
    struct Listeners {
        std::function<void()> onEnd;
    };
    void place();

    float distance_ = 0;
    std::size_t sampleHint_ = 0;  // where the path's table search starts
    int direction_ = 1;
    bool resting_ = false;  // clamped at an end: onEnd has run for this arrival
    FreshOnCopy<Listeners> listeners_;
};

}  // namespace engine

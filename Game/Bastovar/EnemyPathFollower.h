#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SplineFollower.h"

namespace Quorin {

class Enemy;
class Player;

// Walks its enemy along the player's looped road through the spline follower on the same object.
// The follower advances on game time (engine frame time × the engine's time scale), so the speed
// it is given already holds the game speed; while following is off the enemy stands where it is.
class EnemyPathFollower : public engine::Component {
public:
    engine::Handle<engine::SplineFollower> splineFollower;

    // Onto the player's road at its start (distance 0), looping, at `speed` road units a second.
    void startFollow(Enemy* enemy, float speed, bool followEnabled);
    void setSpeed(float speed);
    void setFollowEnabled(bool followEnabled);
    bool isFollowEnabled() const;
    // The follower's place along the road as a fraction of its length (0..1).
    float getMovementPercent() const;

    Enemy* enemy() const { return enemy_.get(); }
    Player* player() const;

protected:
    // Finds the spline follower on its object when none was set.
    void onCreate() override;

private:
    engine::SplineFollower* follower();

    engine::Handle<Enemy> enemy_;
};

}  // namespace Quorin

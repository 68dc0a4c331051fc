#pragma once

#include "Game/Bastovar/ReflectionWall.h"
#include "Game/SpellDirector/ProjectileModel.h"

namespace Quorin {

// A bubble: leaves the shooting point in a uniformly random direction and bounces off the
// battlefield's four walls and off the enemies it touches.
//
// Walls, tested after each move in the order top, bottom, left, right (the first one passed
// counts): the direction is reflected about the wall's normal. While the bubble stays beyond the
// same wall it is given the same reflected direction on every step (reflected from the direction
// it had before that wall), so it does not flip back and forth. An enemy contact (after its hit)
// reflects the current direction about the normal toward the enemy's nearest point and forgets
// the last wall.
class BubbleProjectile : public SpellProjectile {
public:
    void onGameFrame() override;
    const ReflectionWall* lastWall() const { return lastWall_.get(); }
    engine::Vector3 previousDirection() const { return previousDirection_; }
    // The direction set now; a wall other than the last one (or none) first keeps the current
    // direction as the one to reflect while beyond it.
    void changeDirection(engine::Vector3 direction, ReflectionWall* wall);

protected:
    void onLaunch() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    engine::Vector3 previousDirection_{};
    engine::Handle<ReflectionWall> lastWall_;
};

// Freezes for value2 seconds when a uniform draw is below value1.
class BubbleProjectileAwakened : public BubbleProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

}  // namespace Quorin

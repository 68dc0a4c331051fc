/*
 * Puts an enemy on its player's road and passes speed and on/off changes to the spline follower
 * that does the moving. The road comes from the enemy's player when following starts, so the enemy
 * must have its player by then.
 */
#include "Game/Bastovar/EnemyPathFollower.h"

#include "Engine/SceneObject.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"

namespace Quorin {

void EnemyPathFollower::onCreate() {
    if (!splineFollower && owner()) splineFollower = owner()->getComponent<engine::SplineFollower>();
}

engine::SplineFollower* EnemyPathFollower::follower() {
    // Looked up again on use, so a call that comes before onCreate still finds the component.
    if (!splineFollower && owner()) splineFollower = owner()->getComponent<engine::SplineFollower>();
    return splineFollower.get();
}

void EnemyPathFollower::startFollow(Enemy* enemy, float speed, bool followEnabled) {
    enemy_ = enemy;
    engine::SplineFollower* f = follower();
    if (!f) return;
    const Player* p = enemy ? enemy->player() : nullptr;
    // Without an enemy or a player the path is cleared, so a reused enemy does not keep its last
    // road.
    f->path = p ? p->splineComputer : engine::Handle<engine::SplinePath>();
    f->mode = engine::FollowMode::Loop;
    f->speed = speed;
    // Placed at the road's start even when it starts standing.
    f->follow = true;
    f->setDistance(0);
    f->follow = followEnabled;
}

void EnemyPathFollower::setSpeed(float speed) {
    if (engine::SplineFollower* f = follower()) f->speed = speed;
}

void EnemyPathFollower::setFollowEnabled(bool followEnabled) {
    if (engine::SplineFollower* f = follower()) f->follow = followEnabled;
}

bool EnemyPathFollower::isFollowEnabled() const {
    const engine::SplineFollower* f = splineFollower.get();
    return f && f->follow;
}

float EnemyPathFollower::getMovementPercent() const {
    const engine::SplineFollower* f = splineFollower.get();
    return f ? f->percent() : 0.f;
}

Player* EnemyPathFollower::player() const {
    const Enemy* e = enemy_.get();
    return e ? e->player() : nullptr;
}

}  // namespace Quorin

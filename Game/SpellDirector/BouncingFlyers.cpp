/*
 * Moves a bubble in a straight line and turns its direction at walls and enemies. Each step runs
 * the base countdown, then the move, then the wall test on the new position, so a bounce shows in
 * the next step's move. The last wall and the direction held before it are remembered together,
 * which lets a bubble still outside a wall keep one steady way back.
 */
#include "Game/SpellDirector/BouncingFlyers.h"

#include "Engine/Collider2D.h"
#include "Game/BattleConstants.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/ReflectionWallHolder.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/SpellDirector/SpellValues.h"

namespace Quorin {

namespace {

// The normal must have length 1; its sign does not matter, since it enters twice. (1, -1) about
// (0, 1) becomes (1, 1).
engine::Vector3 reflect(engine::Vector3 d, engine::Vector3 n) { return d - n * (2 * engine::Vector3::dot(d, n)); }

// The first wall the point is beyond, in the order top, bottom, left, right.
ReflectionWall* wallPassed(const ReflectionWallHolder& walls, engine::Vector3 p) {
    if (walls.top && p.y > walls.top->posY()) return walls.top.get();
    if (walls.bottom && p.y < walls.bottom->posY()) return walls.bottom.get();
    if (walls.left && p.x < walls.left->posX()) return walls.left.get();
    if (walls.right && p.x > walls.right->posX()) return walls.right.get();
    return nullptr;
}

}  // namespace

void BubbleProjectile::changeDirection(engine::Vector3 direction, ReflectionWall* wall) {
    // The saved direction is replaced only for a new wall or none. Repeated calls for the same
    // wall must leave it alone, as it is what the next reflection starts from.
    if (!wall || wall != lastWall_.get()) {
        lastWall_ = wall;
        previousDirection_ = direction_;
    }
    direction_ = direction;
}

void BubbleProjectile::onLaunch() {
    const float angle = BattleRandom::gameplay().value() * 360.0f;
    changeDirection(rotateByDegrees({0, 1, 0}, angle), nullptr);
    lastWall_ = nullptr;
}

void BubbleProjectile::onGameFrame() {
    SpellProjectile::onGameFrame();
    if (!owner()->activeSelf()) return;
    moveAlongDirection();
    const ReflectionWallHolder* walls = ReflectionWallHolder::instance();
    if (!walls) return;
    ReflectionWall* wall = wallPassed(*walls, owner()->position());
    if (!wall) return;
    // Rising along (0.6, 0.8) past a top wall with normal (0, -1) gives (0.6, -0.8). If the bubble
    // is still above it on the next step, reflecting that result would send it up again, so the
    // saved (0.6, 0.8) is reflected instead.
    const engine::Vector3 d = wall != lastWall_.get() ? direction_ : previousDirection_;
    changeDirection(reflect(d, wall->reflectionNormal), wall);
}

void BubbleProjectile::onTriggerEnter2D(engine::Collider2D& other) {
    SpellProjectile::onTriggerEnter2D(other);
    if (!other.compareTag(BattleConstants::kTagEnemy)) return;
    const engine::Vector3 at = owner()->position();
    const engine::Vector2 closest = other.closestPoint({at.x, at.y});
    const engine::Vector3 n = engine::Vector3{closest.x - at.x, closest.y - at.y, 0}.normalized();
    // With no last wall, the next wall passed reflects the direction set here and not one saved
    // before this contact.
    lastWall_ = nullptr;
    direction_ = reflect(direction_, n);
}

void BubbleProjectileAwakened::applyDamage(Enemy& enemy, HitDamage& damage) {
    enemy.takeDamage(damage);
    if (BattleRandom::gameplay().value() < value1Of(spellDirector()))
        enemy.applyEffect(EffectType::Freeze, 1, value2Of(spellDirector()));
}

}  // namespace Quorin

#pragma once

#include <vector>

#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"

namespace Quorin {

// Road travellers ride the enemies' looped road instead of flying. A traveller keeps a distance
// along the road (0 to the road's length, from the spawning point, the way enemies walk) and
// stands at the road's position for it; an enemy's place is its movement fraction × the road's
// length. A traveller going down adds the road's length when it falls below 0, one going up
// subtracts it above the length (thorns do both), once per step. Its position is first set on
// its first step; until then it stands where it was placed.
class RoadTravellerProjectile : public SpellProjectile {
public:
    float distance() const { return distance_; }

protected:
    float roadLength() const;
    // Moves the distance by `delta` and wraps it once.
    void travel(float delta);
    // Stands at the road's position for the distance.
    void placeOnRoad();
    // One trigger pulse of `trigger` at value1 (after the step).
    void pulseAtValue1(engine::SceneObject* trigger);
    // A step running with the enemies at the projectile speed (standing still if `still`), then a
    // pulse of `trigger`.
    void stepForward(bool still, engine::SceneObject* trigger);

    float distance_ = 0;
    TriggerPulse pulse_;

private:
    std::size_t roadHint_ = 0;  // where the last road search ended: the next one starts there
};

// The road's position at `distance` (0 without a road); `sampleHint` as SplinePath's.
engine::Vector3 roadPosition(const Player* player, float distance, std::size_t* sampleHint = nullptr);
// An enemy's place on the road, in road units.
float roadDistanceOf(const Player* player, const Enemy* enemy);

// Shot i of n (the truncated count) at road fraction i / n: the blade, bone and black scythe.
class BladeDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// Spread evenly over the road (shot i of n at i / n of its length), sweeping it toward the road's
// start: the blade and bone at the truncated speed, the black scythe (wholeSpeed off) at the
// exact speed.
class BladeProjectile : public RoadTravellerProjectile {
public:
    bool wholeSpeed = true;

    void onGameFrame() override;

protected:
    void onLaunch() override;
};

// One hit in ten slows by 0.5 for 1 s.
class BladeProjectileAwakened : public BladeProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

class KnifeAndForkProjectile;

// Keeps its live knives in launch order, so that each wave lines up behind the oldest one.
class KnifeAndForkDirector : public BladeDirector {
public:
    std::vector<engine::Handle<KnifeAndForkProjectile>> listProjectileModel;

    // The oldest live knife; none when none lives.
    KnifeAndForkProjectile* oldestKnife();
    void removeKnife(const KnifeAndForkProjectile& knife);

protected:
    void fireProjectile(std::int32_t projectileIndex) override;
};

// A knife: wave knives are a road length / n apart behind the oldest live knife's last distance,
// and a wave launched while an older wave lives is shifted half a spacing into its gaps. Sweeps
// as a blade (truncated speed, toward the road's start).
class KnifeAndForkProjectile : public RoadTravellerProjectile {
public:
    void onGameFrame() override;
    float lastPoint() const { return distance_; }

protected:
    void onLaunch() override;
    // Off the director's list however it ends.
    void onDisable() override;
};

// Each attack starts at a random enemy's place (the road's start with none); its even shots run
// with the enemies, its odd shots against them.
class ThornsDirector : public SpellDirector {
public:
    float lastPoint() const { return lastPoint_; }

protected:
    void coroutineAttack(AttackInfo& attackInfo) override;
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
    void fireProjectile(std::int32_t projectileIndex) override;

private:
    float lastPoint_ = 0;
    engine::Vector3 startPosition_{};
};

// Trained so, a hit slows by 0.2 for 1 s.
class ThornsProjectile : public RoadTravellerProjectile {
public:
    void setDirection(bool reverse) { isReverse_ = reverse; }
    bool isReverse() const { return isReverse_; }
    void onGameFrame() override;

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;

    bool isReverse_ = false;
};

// Placed on the first listed enemy (at 0.8 of the road with none).
class RollingStoneDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// Rolls back along the road from the first listed enemy and hits in pulses at value1, knocking
// back for 2 s (0.5 s when trained to a short knockback).
class RollingStoneProjectile : public RoadTravellerProjectile {
public:
    static constexpr float kNoEnemyFraction = 0.8f;

    engine::Handle<engine::SceneObject> colliderStone;

    void onGameFrame() override;

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Also slows by value2 of the spell's last upgrade record for 1 s.
class RollingStoneProjectileAwakened : public RollingStoneProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Each shot starts at a random enemy's place (0.7 road units with none).
class SparkDirector : public SpellDirector {
public:
    static constexpr float kNoEnemyPoint = 0.7f;

    float lastPoint() const { return lastPoint_; }

protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;

private:
    float lastPoint_ = 0;
};

// Runs with the enemies (stands still when trained so), hits in pulses at value1 and stuns by the
// training's stun value for 1 s (no stun without it).
class SparkProjectile : public RoadTravellerProjectile {
public:
    engine::Handle<engine::SceneObject> colliderSpark;

    void onGameFrame() override;

protected:
    void onLaunch() override;
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

// Each shot starts at a random enemy's centre (the spawning point with none).
class TornadoDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

// Runs with the enemies (stands still when trained so) and hits in pulses at value1.
class TornadoProjectile : public RoadTravellerProjectile {
public:
    engine::Handle<engine::SceneObject> colliderTornado;

    void onGameFrame() override;

protected:
    void onLaunch() override;
};

// Slows by value2 for value3 seconds.
class DustDevilProjectile : public TornadoProjectile {
protected:
    void applyDamage(Enemy& enemy, HitDamage& damage) override;
};

}  // namespace Quorin

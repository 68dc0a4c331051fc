#pragma once

#include <cstdint>
#include <optional>

#include "AssetData/FacingOrder.h"
#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Game/Bastovar/EffectType.h"
#include "Game/Bastovar/EnemySpawnStat.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/Bastovar/TimedEffect.h"
#include "Game/Bastovar/UiEnemyHp.h"

namespace engine {
class Collider2D;
class SortingGroup;
}

namespace Quorin {

class EnemyModel;
class EnemyPathFollower;
class ProgressBarNonCanvasSliced;
class HitDamage;
class Player;

// The component on the root of each enemy template: a pooled enemy that walks the player's road,
// takes hits and status effects, and dies once per spawn.
//
// Life: pulled active from its pool, set up by Player::spawnEnemy (setupSpawn), alive while its hit
// points are above 0. At death it leaves the player's list at once and goes back to its pool 0.5 s
// later (Player::returnEnemyToPool). Each spawn starts with fresh effects.
//
// Walking: the follower's speed is 0.84 × speedFactor × max(0, 1 − slow + the wave bonus's
// movementSpeed) × the game speed, in road units per second of game time. The enemy follows the
// road only while the battle is not paused and none of Stun, Freeze and Knockback is active; when
// one of them ends while another runs, it stays put.
//
// Battle frame (onBattleFrame, once per step of the battle clock): steps the effects, the hit-point
// bar's visibility and the knockback, which pushes the enemy back along the road by 5 road units
// per second of battle time (wrapping past the road's start) until it ends; walking resumes from
// where the push left it.
//
// Late frame (onLateFrame): the bar's fill follows the hit points taken during the frame, once.
class Enemy : public engine::Component {
public:
    static constexpr float kBaseSpeed = 0.84f;       // road units per second at game speed 1
    static constexpr float kKnockbackSpeed = 5.0f;   // road units per second of battle time
    static constexpr float kHpBarSeconds = 0.3f;     // bar shown this long after a hit
    // The trigger layer of enemies: they meet everything but one another, so a crowd on the road
    // costs the trigger step nothing among itself.
    static constexpr std::uint32_t kColliderLayer = 1u << 1;

    // Set on the template.
    engine::Handle<engine::SceneObject> centerPoint;  // where damage numbers and death effects show
    engine::Handle<EnemyModel> enemyModel;
    // Shown while the bar is visible, its fill the hit-point fraction from the left; optional.
    engine::Handle<ProgressBarNonCanvasSliced> hpBar;
    engine::Handle<UiEnemyHp> uiEnemyHp;  // the bar's widget; may be absent
    float speedFactor = 1;  // this kind's pace relative to the base speed
    float hpFactor = 1;     // this kind's hit points relative to the spawn record's

    // Stores the spawn record (its hit points times hpFactor) and the player, takes the hit points
    // (stat.hp × (1 + the wave bonus's hpBuff), truncated and held to the int64 range), fresh
    // effects, the speed, and announces the spawn (OnEnemySpawnedEvent at the player's spawning
    // point).
    void setupSpawn(const EnemySpawnStat& stat, Player* player);
    // Ignored while hp ≤ 0. Subtracts HitDamage::damage(), shows the number at centerPoint and dies
    // with the enemy's player when the hit points reach 0.
    void takeDamage(const HitDamage& hit);
    // Validated-longer: kept unless the new effect ends strictly later.
    void applyEffect(EffectType type, float value, float duration);
    // Once per spawn: later calls do nothing. Credits `fromPlayer` (kills, coins, fate cards) when
    // given, and wins the battle when this is a boss.
    void die(Player* fromPlayer);
    void updateMovementSpeed();
    void updateFacingOrder(const FacingOrder& facingOrder);
    // hp = clamp(hp + amount, 0, stat.hp): the upper bound is the spawn record's hit points, so a
    // hit on an enemy spawned with an hp bonus first drops it to stat.hp.
    void updateHp(std::int64_t amount);
    // The battle's pause holds road following; resuming does not walk an enemy that is stunned,
    // frozen or knocked back.
    void setPaused(bool paused);

    void onBattleFrame();

    // Road following off, the follower back at the road's start, dead; the pool's object
    // deactivation is the caller's.
    void resetForPool();

    bool isElite() const { return stat_.rank == EnemyRank::Elite; }
    bool isBoss() const { return stat_.rank == EnemyRank::Boss; }
    float hpPercent() const;
    std::int64_t hp() const { return hp_; }
    const EnemySpawnStat& stat() const { return stat_; }
    float speed() const { return speed_; }
    float baseSpeed() const { return baseSpeed_; }
    Player* player() const;
    Player* killer() const;
    EnemyPathFollower* pathFollower() const;
    bool canBeAttacked() const { return canBeAttacked_; }
    bool isAlive() const { return canBeAttacked_; }
    bool isKnockedBack() const { return isKnockedBack_; }
    bool isPaused() const { return run_->paused; }
    // Whether the follower is walking the road now.
    bool isFollowingRoad() const;
    bool isHpBarVisible() const { return hpBarVisible_; }
    // hp / stat.hp as of the last hit or spawn (a kill leaves it); above 1 with an hp bonus.
    float hpBarValue() const;
    float hpBarVisibleUntil() const { return hpBarVisibleUntil_; }
    // Empty until the first spawn.
    const TimedEffect<EffectType>* effects() const { return run_->effects ? &*run_->effects : nullptr; }

    // The enemy a collider belongs to (on its object or one above), as getComponentInParent finds
    // it. A shot asks at every touch, so the answer comes from a table by object slot, filled when
    // each enemy is created; other colliders fall back to the search.
    static Enemy* ofCollider(const engine::Collider2D& collider);

protected:
    virtual void onSpawned();
    virtual void despawn();

    void onCreate() override;
    void onDestroy() override;
    // Entering a facing zone of the road turns and sorts the enemy.
    void onTriggerEnter2D(engine::Collider2D& other) override;
    // On the director's battle step while enabled.
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    void initStats();
    void onEffectChanged(EffectType type);
    void refreshFollowing();
    void moveKnockedBack();
    void updateHpBar();
    void showHpBarValue(float value);
    float fractionOf(std::int64_t hp) const;
    void setHpBarVisible(bool visible);

    struct Run {
        std::optional<TimedEffect<EffectType>> effects;
        bool paused = false;
    };

    engine::Handle<Player> player_;
    engine::Handle<Player> killer_;
    engine::Handle<EnemyPathFollower> pathFollower_;
    engine::Handle<engine::SortingGroup> sortingGroup_;
    EnemySpawnStat stat_;
    std::int64_t hp_ = 0;
    float speed_ = 0;
    float baseSpeed_ = kBaseSpeed;
    float hpBarVisibleUntil_ = 0;
    std::int64_t hpBarHp_ = 0;  // the hit points the bar stands for
    float hpBarShown_ = 0;      // the fraction the bar was last set to
    bool hpBarVisible_ = false;
    bool hpBarDirty_ = false;  // hit points changed since the bar last followed
    bool canBeAttacked_ = false;
    bool isKnockedBack_ = false;
    engine::FreshOnCopy<Run> run_;
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "AssetData/SpellAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Vector.h"
#include "Framework/Utility/SoundBuilder.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/Values/HitDamage.h"
#include "Game/SpellDirector/StatBuilder.h"

namespace Quorin {

class Enemy;
class ObjectPooler;
class Player;
class ProjectileModel;

// The battle clock as spell objects read it: the session's getters, which the battle director
// points at its own clock (and a bench at a hand-stepped one). 0 without a battle.
float battleTime();
float battleStep();

// One attack in progress.
struct AttackInfo {
    static constexpr float kLowest = std::numeric_limits<float>::lowest();
    float lastFireTime = kLowest;  // battle time of the last shot
    std::int32_t firedCount = 0;
    // The stepped attack is running, and the count it was started with (a count raised later does
    // not add shots to it).
    bool running = false;
    std::int32_t startCount = 0;

    void reset() {
        lastFireTime = kLowest;
        firedCount = 0;
        running = false;
        startCount = 0;
    }
};

// Runs one learned spell of the hero in battle: its level and upgrade record, its stats built from
// the record and every buff source of the player, and its attacks on the battle clock.
//
// Attack cycle, once per battle step: when the battle time is strictly later than nextAttackTime
// an attack starts on the next of three attack records (reused every third attack) and
// nextAttackTime = time + the cooldown (a cooldown below 0 counts as 0, so at most one attack per
// step). An attack fires statProjectileCount.valueInt() shots: all in the step that starts it when
// the projectile interval is 0 or less (then one release sound), else one per step at the first
// steps strictly later than the last shot + the interval (a sound after each). A stepped attack
// ends after its last shot.
//
// The director also steps the projectiles and explosions it launched, after its own cycle, in the
// order they were launched: one list per director instead of one clock subscription per object.
class SpellDirector : public engine::Component {
public:
    // Template fields. Projectile pools hand out their first inactive copy; every shot is taken
    // back into projectilePooler, also one from the awakened pool.
    engine::Handle<ObjectPooler> projectilePooler;
    engine::Handle<ObjectPooler> projectileAwakenedPooler;  // level 6 and above
    bool explodeOnProjectileHit = false;
    engine::Handle<ObjectPooler> explosionPooler;
    SoundBuilder soundProjectileRelease;

    // Once, right after the director is made; level is 1-based.
    virtual void setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level);
    // Level + 1, then the stats are rebuilt.
    void upgradeLevel();
    // Rebuilds every stat from the level's record and the player's buff containers. A level
    // without a record, or no spell record at all, is reported and keeps the last record.
    void updateStats();
    bool isAwakened() const { return spellLevel_ > 5; }
    // Removes the director's object (a sold spell).
    virtual void destroy();

    // The shared hit record for one hit on `enemy`.
    HitDamage& getDamageData(Enemy* enemy, bool isCritHit);
    // An explosion from the explosion pool, placed and active; none without a pool.
    ProjectileModel* getExplosionFromPooler(engine::Vector3 position);
    void returnProjectileToPooler(ProjectileModel& projectile);
    void returnExplosionToPooler(ProjectileModel& explosion);

    Player* player() const;
    const std::shared_ptr<SpellAsset>& spellAsset() const { return spellAsset_; }
    std::int32_t spellLevel() const { return spellLevel_; }
    const SpellUpgradeAsset* currentUpgradeAsset() const { return currentUpgradeAsset_; }
    Enemy* currentEnemy() const;
    const StatBuilder& statCooldown() const { return statCooldown_; }
    const StatBuilder& statDuration() const { return statDuration_; }
    const StatBuilder& statProjectileSpeed() const { return statProjectileSpeed_; }
    const StatBuilder& statProjectileCount() const { return statProjectileCount_; }
    const StatBuilder& statRange() const { return statRange_; }
    const StatBuilder& projectileInterval() const { return projectileInterval_; }
    std::int32_t penetration() const { return penetration_; }
    float critRate() const { return critRate_; }
    float critDamage() const { return critDamage_; }
    float damage() const { return damage_; }
    float nextAttackTime() const { return nextAttackTime_; }
    // The part of the cooldown still to run at battle time t, for the HUD: 0 (ready) to 1.
    float cooldownLeftFraction(float t) const;
    const std::array<AttackInfo, 3>& attackInfos() const { return attackInfos_; }
    // Release sounds played so far (the sound itself only with a clip and a sound manager).
    std::int64_t releaseCount() const { return releaseCount_; }

    // Once per battle step while enabled.
    virtual void onGameFrame();

    // Projectiles launched by this director are stepped by it while they are enabled.
    void addTicking(ProjectileModel& projectile);
    void removeTicking(ProjectileModel& projectile);
    std::size_t tickingCount() const { return ticking_.size() - tickingGaps_; }
    // Whether objects under `parent` (one of the pools) move and turn in world units through their
    // local values: the pool's object has no rotation and scale 1 in the world. Checked once a step.
    bool isPlainParent(const engine::SceneObject* parent) const {
        for (const engine::SceneObject* p : plainParents_)
            if (p && p == parent) return true;
        return false;
    }

protected:
    void onEnable() override;
    void onDisable() override;

    // Family hooks.
    virtual void coroutineAttack(AttackInfo& attackInfo);
    virtual float getProjectileCountBase();
    virtual float getProjectileCountBuff() { return 0; }
    virtual float computeCritRate();
    virtual void onDamageDataBuilt(HitDamage& /*damage*/, Enemy* /*enemy*/) {}
    virtual engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) = 0;
    virtual void fireProjectile(std::int32_t projectileIndex);
    virtual void playReleaseSound();

    // A projectile of the pool of the current level, placed and active; none without that pool.
    ProjectileModel* pullProjectile(std::int32_t projectileIndex);
    AttackInfo& nextAttackInfo();
    // One step of a stepped attack.
    void stepAttack(AttackInfo& attackInfo, float t);

    engine::Handle<Enemy> currentEnemy_;

private:
    // Sum of one stat over the five bonus sources (equipment, wave bonus, outside, training group,
    // outside group).
    float statBuffSum(float SpellStat::*field) const;
    float getSkillDamageBuff() const;
    void tickProjectiles(std::size_t count);
    void findPlainParents();

    engine::Handle<Player> player_;
    std::shared_ptr<SpellAsset> spellAsset_;
    const SpellUpgradeAsset* currentUpgradeAsset_ = nullptr;
    std::int32_t spellLevel_ = 1;
    StatBuilder statCooldown_, statDuration_, statProjectileSpeed_, statProjectileCount_, statRange_,
        projectileInterval_;
    std::int32_t penetration_ = 0;
    float critRate_ = 0;
    float critDamage_ = 0;
    float damage_ = 0;
    float skillDamageBuff_ = 0;
    float monsterDamageBuff_ = 0;
    float nextAttackTime_ = AttackInfo::kLowest;
    std::array<AttackInfo, 3> attackInfos_{};
    std::int32_t nextAttackInfoIndex_ = 0;
    std::int64_t releaseCount_ = 0;
    GameFrameSubscription battleFrame_;
    std::vector<ProjectileModel*> ticking_;
    std::size_t tickingGaps_ = 0;
    std::array<const engine::SceneObject*, 3> plainParents_{};
};

// Every shot at the player's shooting point.
class CenterPointSpellDirector : public SpellDirector {
protected:
    engine::Vector3 getProjectilePosition(std::int32_t projectileIndex) override;
};

}  // namespace Quorin

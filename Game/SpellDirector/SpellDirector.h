#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "AssetData/SpellAsset.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Game/Bastovar/GameFrameSubscription.h"
#include "Game/HitDamage.h"
#include "Game/SpellDirector/StatBuilder.h"

namespace Quorin {

class Enemy;
class Player;

// One learned spell of the hero in battle: its level, its stats built from the level's record and
// every buff source of the player, and its attacks on the battle clock.
//
// A minimal stand-in until the spell families exist: an attack needs no projectile and no
// template. On every battle step strictly after nextAttackTime it hits up to
// statProjectileCount.valueInt() distinct listed enemies at once (at least one): bosses, then
// elites, then the enemies listed longest; each with one critical roll from the battle's gameplay stream, then waits
// statCooldown.value seconds of battle time. The first step after creation attacks at once.
class SpellDirector : public engine::Component {
public:
    // The spell's level in the current battle, 1 to 6 (6 = awakened).
    std::int32_t spellLevel() const { return spellLevel_; }
    // Level + 1, then the stats are rebuilt. The caller offers no level past the last record.
    void upgradeLevel();
    bool isAwakened() const { return spellLevel_ > 5; }

    // Once, right after the director is made.
    void setData(Player* player, std::shared_ptr<SpellAsset> spellAsset, std::int32_t level);
    // Rebuilds every stat from the level's record and the player's buff containers.
    void updateStats();
    // Removes the director's object (a sold spell).
    virtual void destroy();

    // The shared hit record filled for one hit on `enemy`.
    HitDamage& getDamageData(Enemy* enemy, bool isCritHit);

    Player* player() const;
    const std::shared_ptr<SpellAsset>& spellAsset() const { return spellAsset_; }
    const SpellUpgradeAsset* currentUpgradeAsset() const { return currentUpgradeAsset_; }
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

    // Once per battle step while enabled.
    virtual void onGameFrame();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Sum of one stat over the five bonus sources (equipment, wave bonus, outside, training group,
    // outside group).
    float statBuffSum(float SpellStat::*field) const;
    float skillDamageBuff() const;
    void attack();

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
    float nextAttackTime_ = std::numeric_limits<float>::lowest();
    GameFrameSubscription battleFrame_;
};

}  // namespace Quorin

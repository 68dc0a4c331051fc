#pragma once

#include "Game/Values/SpellGroupStatModifier.h"

namespace Quorin {

struct SpellUpgradeAsset;

// The player's container for spell trainings: stat bonuses by spell group and the values that
// single spell families read. A flag, once set, stays set for the battle.
class SpellTrainingModifiers {
public:
    SpellGroupStatModifier& groupStat() { return groupStat_; }
    const SpellGroupStatModifier& groupStat() const { return groupStat_; }

    // Applies the effect of the training's id to its group's stat (created even when the row
    // touches only family values) and to the family values, with value1..3 as x, y, z. An id
    // with no effect leaves an empty group stat behind, which counts as zero.
    void applyTraining(const SpellUpgradeAsset& training);

    float babyDragonCountBuff() const { return babyDragonCountBuff_; }
    float fireballStunDuration() const { return fireballStunDuration_; }
    float poisonCloudPulseDelay() const { return poisonCloudPulseDelay_; }
    float chaosDragonCountBuff() const { return chaosDragonCountBuff_; }
    float poisonCloudSlowBuff() const { return poisonCloudSlowBuff_; }
    float chainLightningStunDuration() const { return chainLightningStunDuration_; }
    float energyBallStunDuration() const { return energyBallStunDuration_; }
    float shootingStarStunDuration() const { return shootingStarStunDuration_; }
    float forkLightningStunDuration() const { return forkLightningStunDuration_; }
    float sparkStunValue() const { return sparkStunValue_; }
    bool hellfireSlow() const { return hellfireSlow_; }
    bool boomerangSlow() const { return boomerangSlow_; }
    bool thornsSlow() const { return thornsSlow_; }
    bool rollingStoneShortKnockback() const { return rollingStoneShortKnockback_; }
    bool blackHoleStrongSlow() const { return blackHoleStrongSlow_; }
    bool forkLightningPerEnemy() const { return forkLightningPerEnemy_; }
    bool energyBallNoStun() const { return energyBallNoStun_; }
    bool forkLightningNoStun() const { return forkLightningNoStun_; }
    bool tornadoStill() const { return tornadoStill_; }
    bool sparkStill() const { return sparkStill_; }
    bool poisonCloudNoCrit() const { return poisonCloudNoCrit_; }
    bool boomerangSingle() const { return boomerangSingle_; }
    bool iceBoltSlow() const { return iceBoltSlow_; }

private:
    SpellGroupStatModifier groupStat_;
    float babyDragonCountBuff_ = 0;
    float fireballStunDuration_ = 0;
    float poisonCloudPulseDelay_ = 0;
    float chaosDragonCountBuff_ = 0;
    float poisonCloudSlowBuff_ = 0;
    float chainLightningStunDuration_ = 0;
    float energyBallStunDuration_ = 0;
    float shootingStarStunDuration_ = 0;
    float forkLightningStunDuration_ = 0;
    float sparkStunValue_ = 0;
    bool hellfireSlow_ = false;
    bool boomerangSlow_ = false;
    bool thornsSlow_ = false;
    bool rollingStoneShortKnockback_ = false;
    bool blackHoleStrongSlow_ = false;
    bool forkLightningPerEnemy_ = false;
    bool energyBallNoStun_ = false;
    bool forkLightningNoStun_ = false;
    bool tornadoStill_ = false;
    bool sparkStill_ = false;
    bool poisonCloudNoCrit_ = false;
    bool boomerangSingle_ = false;
    bool iceBoltSlow_ = false;
};

}  // namespace Quorin

#pragma once

namespace Quorin {

// Fractions that change every enemy of the battle.
class EnemyModifiers {
public:
    float takeMoreDamage() const { return takeMoreDamage_; }  // added to the damage every enemy takes
    float movementSpeed() const { return movementSpeed_; }    // added to every enemy's speed factor
    float hpBuff() const { return hpBuff_; }                  // added to the hit points at spawn

    void updateTakeMoreDamage(float value) { takeMoreDamage_ += value; }
    void updateMovementSpeed(float value) { movementSpeed_ += value; }
    void updateHpBuff(float value) { hpBuff_ += value; }

private:
    float takeMoreDamage_ = 0;
    float movementSpeed_ = 0;
    float hpBuff_ = 0;
};

}  // namespace Quorin

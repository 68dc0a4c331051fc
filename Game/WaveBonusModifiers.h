#pragma once

#include "Game/EnemyModifiers.h"
#include "Game/EquipmentModifiers.h"

namespace Quorin {

// The player's container for wave bonuses, fate cards and curses (a curse adds a negative): the
// parts equipment has, plus what changes the enemies.
class WaveBonusModifiers : public EquipmentModifiers {
public:
    EnemyModifiers& monsterBuff() { return monsterBuff_; }
    const EnemyModifiers& monsterBuff() const { return monsterBuff_; }

private:
    EnemyModifiers monsterBuff_;
};

}  // namespace Quorin

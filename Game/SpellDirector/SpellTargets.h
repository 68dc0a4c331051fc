#pragma once

#include "Engine/Vector.h"

namespace Quorin {

class Enemy;
class Player;

// Where the placed and area spells aim. Draws come from the battle's gameplay stream, so the same
// seed picks the same targets.
class SpellTargets {
public:
    // The enemy's centre point (its own position without one).
    static engine::Vector3 centreOf(const Enemy& enemy);
    // One listed enemy at random; none (and no draw) when none is listed.
    static Enemy* randomListedEnemy(const Player& player);
    // The road's position at a uniform random fraction of its length; the player's position
    // without a road.
    static engine::Vector3 randomRoadPoint(const Player& player);
    // The road's position at a fraction of its length; the player's position without a road.
    static engine::Vector3 roadPointAt(const Player& player, float fraction);
};

}  // namespace Quorin

/*
 * Resolves aim positions and targets without keeping any state: each query reads the player's
 * enemy list or road, and the random ones take a draw from the shared gameplay stream.
 */
#include "Game/SpellDirector/SpellTargets.h"

#include "Engine/SceneObject.h"
#include "Engine/SplinePath.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Player.h"

namespace Quorin {

engine::Vector3 SpellTargets::centreOf(const Enemy& enemy) {
    return enemy.centerPoint ? enemy.centerPoint->position() : enemy.owner()->position();
}

Enemy* SpellTargets::randomListedEnemy(const Player& player) {
    const auto& list = player.listEnemy();
    if (list.empty()) return nullptr;
    // The list size is passed as the upper bound, so this relies on range leaving that bound out:
    // with 3 listed enemies the index is 0, 1 or 2.
    return list[static_cast<std::size_t>(BattleRandom::gameplay().range(0, static_cast<int>(list.size())))];
}

engine::Vector3 SpellTargets::randomRoadPoint(const Player& player) {
    return roadPointAt(player, BattleRandom::gameplay().value());
}

engine::Vector3 SpellTargets::roadPointAt(const Player& player, float fraction) {
    if (!player.splineComputer) return player.owner()->position();
    return player.splineComputer->evaluate(fraction);
}

}  // namespace Quorin

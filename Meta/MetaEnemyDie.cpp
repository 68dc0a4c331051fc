/*
 * Pulls a pooled effect to the centre point of an enemy that died, or to its owner's position when
 * no centre point is set.
 */
#include "Meta/MetaEnemyDie.h"

#include "Game/Bastovar/Enemy.h"

namespace Quorin {

void MetaEnemyDie::OnEvent(OnEnemyDie e) {
    const Enemy* enemy = e.enemy.get();
    ObjectPooler* pool = fxPooler.get();
    if (!enemy || !pool) return;
    const engine::SceneObject* at = enemy->centerPoint ? enemy->centerPoint.get() : enemy->owner();
    if (at) pool->pullObjectNSetPosition(at->position(), true);
}

}  // namespace Quorin

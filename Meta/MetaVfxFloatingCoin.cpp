#include "Meta/MetaVfxFloatingCoin.h"

#include "Framework/Ui/FloatVfx.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"

namespace Quorin {

void MetaVfxFloatingCoin::OnEvent(OnEnemyDie e) {
    const Enemy* enemy = e.enemy.get();
    ObjectPooler* pool = fxPooler.get();
    if (!enemy || !pool || !enemy->owner()) return;
    const engine::Vector3 at = enemy->owner()->position();
    engine::SceneObject* copy = pool->pullObjectNSetPosition(at, true);
    if (FloatVfx* coin = copy ? copy->getComponent<FloatVfx>() : nullptr) {
        // Its spread is a look: drawn apart from the battle's play.
        coin->randomStream = &BattleRandom::looks();
        coin->show(at);
    }
}

}  // namespace Quorin

/*
 * Writes a battle-trace line and opens a banner when an enemy above the normal rank spawns.
 */
#include "Meta/MetaBossAppearance.h"

#include <string>

#include "Framework/Ui/CanvasGlobal.h"
#include "Game/Bastovar/BattleTrace.h"
#include "AssetData/Vocabulary/EnemyRank.h"

namespace Quorin {

void MetaBossAppearance::OnEvent(OnEnemySpawnedEvent e) {
    if (e.grade == EnemyRank::Normal) return;
    // Whatever is neither Normal nor Elite gets the boss title.
    const std::string_view title = e.grade == EnemyRank::Elite ? kEliteTitle : kBossTitle;
    BattleTrace::line(std::string("banner: ") + std::string(title));
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBossAppear(std::string(title));
}

}  // namespace Quorin

/*
 * Hides its own scene object at creation when the reached stage index is below
 * kCumulativeRewardStageIndex.
 */
#include "Meta/MetaCumulativeReward.h"

#include "Engine/SceneObject.h"
#include "Game/BattleConstants.h"
#include "Helper/StageProgress.h"

namespace Quorin {

void MetaCumulativeReward::onCreate() {
    if (StageProgress::reachedIndex() < BattleConstants::kCumulativeRewardStageIndex) owner()->setActive(false);
}

}  // namespace Quorin

/*
 * The delayed call tests the skeleton again, because it may be gone by the time the call runs.
 */
#include "Game/SpellDirector/SkeletalTimeScaler.h"

#include "Engine/SkeletonAnimation.h"
#include "Framework/Utility/ComponentExtensions.h"
#include "Helper/GameSession.h"

namespace Quorin {

void SkeletalTimeScaler::onEnable() {
    if (!skeleton) return;
    ComponentExtensions::invokeDelayed(*this, 0, [this] {
        if (skeleton) skeleton->timeScale = baseTimeScale * GameSession::timeScale();
    });
}

}  // namespace Quorin

/*
 * Converts the steps collected by the timed reward into stamina, both for time spent away and
 * while the app is running. Enabling, regaining focus and resuming all lead to catchUp, which adds
 * what is due and starts a fresh routine. That routine and catchUp share recoverSteps, the one
 * place where steps are taken off the timer and stamina is added.
 */
#include "Helper/StaminaRecoverMeta.h"

#include <algorithm>

#include "Engine/PrefStore.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void StaminaRecoverMeta::onEnable() { catchUp(); }

void StaminaRecoverMeta::onApplicationFocus(bool hasFocus) {
    if (hasFocus) catchUp();
}

void StaminaRecoverMeta::onApplicationPause(bool paused) {
    if (!paused) catchUp();
}

void StaminaRecoverMeta::catchUp() {
    if (!StaminaStore::isFullStamina()) {
        const RewardSnapshot snapshot = TimedRewardManager::getRewardSnapshot(TimedRewardId::Stamina, false);
        if (snapshot.availableCount > 0) recoverSteps(snapshot.availableCount);
    }
    // Runs even when the tank is full: the old routine is stopped, and the new one ends after its
    // first check.
    stopAllRoutines();
    startRoutine(checkToRecoverEnergy());
}

void StaminaRecoverMeta::recoverSteps(std::int32_t count) {
    // A reward may have filled the tank past the cap meanwhile: capping then would take stamina.
    if (count <= 0 || StaminaStore::isFullStamina()) return;
    // The steps taken off the timer and the stamina they bring: one commit, or the steps are lost.
    engine::PrefStore::Batch batch;
    TimedRewardManager::countToNextReward(TimedRewardId::Stamina, count);
    // With 22 stamina and two steps due, 22 + 5 * 2 = 32 is cut to 30, and both steps are still
    // used up.
    const std::int64_t refilled = std::int64_t{StaminaStore::stamina()} + std::int64_t{StaminaStore::kRecoverPerStep} * count;
    StaminaStore::setStamina(static_cast<std::int32_t>(std::min<std::int64_t>(refilled, StaminaStore::hudLimit())));
    StaminaStore::refreshUi();
}

engine::Routine StaminaRecoverMeta::checkToRecoverEnergy() {
    co_await engine::wait::seconds(1);
    if (!StaminaStore::isFullStamina()) co_await recoverTilFull();
}

engine::Routine StaminaRecoverMeta::recoverTilFull() {
    while (!StaminaStore::isFullStamina()) {
        co_await engine::wait::seconds(1);
        // Checked again because stamina may have been added during the wait.
        if (StaminaStore::isFullStamina()) break;
        const RewardSnapshot snapshot = TimedRewardManager::getRewardSnapshot(TimedRewardId::Stamina, false);
        // After adding steps the loop goes round again, so a tank that is still short waits for
        // the next step.
        if (snapshot.availableCount > 0)
            recoverSteps(snapshot.availableCount);
        else
            co_await engine::wait::seconds(static_cast<double>(snapshot.secondsToNext));
    }
}

}  // namespace Quorin

/*
 * Keeps one text on either the time to the next stamina step or the full text. Enabling, a stamina
 * event and a return to the foreground all lead to refresh, which drops the running routine and
 * decides afresh.
 */
#include "Meta/UiStaminaCountdown.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Framework/Utility/StringUtility.h"
#include "Game/BattleConstants.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void UiStaminaCountdown::onEnable() {
    EventListening::StartEventListener<StaminaUpdatedEvent>(this);
    refresh();
}

void UiStaminaCountdown::onDisable() { EventListening::StopEventListener<StaminaUpdatedEvent>(this); }

void UiStaminaCountdown::onApplicationFocus(bool hasFocus) {
    if (hasFocus) refresh();
}

void UiStaminaCountdown::onApplicationPause(bool paused) {
    if (!paused) refresh();
}

void UiStaminaCountdown::refresh() {
    // Stopping first leaves one loop per component; otherwise each stamina event would add another
    // writer to the same text.
    stopAllRoutines();
    if (StaminaStore::isFullStamina()) {
        write(std::string(kFullText));
        return;
    }
    // Nothing is started while inactive; onEnable calls refresh again.
    if (isActiveAndEnabled()) startRoutine(countDown(this));
}

void UiStaminaCountdown::write(std::string text) {
    if (engine::Text* t = textTime.get()) t->text = std::move(text);
}

engine::Routine UiStaminaCountdown::countDown(UiStaminaCountdown* self) {
    // The clock is read at every tick, so a clock set back or forward shows at once; a step
    // waiting to be added carries no time (0).
    while (!StaminaStore::isFullStamina()) {
        const std::int64_t seconds = TimedRewardManager::getRewardSnapshot(TimedRewardId::Stamina, false).secondsToNext;
        // The clamp turns a negative count, say -3, into 0.
        self->write(StringUtility::formatTimerMins(std::max<std::int64_t>(seconds, 0), kTimerFormat));
        co_await engine::wait::seconds(BattleConstants::kWaitOneSecond);
    }
    self->write(std::string(kFullText));
}

}  // namespace Quorin

/*
 * Holds the stamina amount in memory, backed by the preference store, and handles spending it.
 * Changes pass through setStamina, which updates memory and store before telling listeners; update
 * adds the overflow guard and the timer restart, and tryToConsume adds the affordability check,
 * the counter redraw and the survival pass.
 */
#include "Helper/StaminaStore.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/SurvivalPassStore.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

void StaminaStore::init() {
    stamina_ = engine::PrefStore::getInt(std::string(kStaminaKey), kStartStamina);
    loaded_ = true;
}

void StaminaStore::ensureLoaded() {
    if (!loaded_) init();
}

std::int32_t StaminaStore::stamina() {
    ensureLoaded();
    return stamina_;
}

// The same cost for every stage; the id is ignored.
std::int32_t StaminaStore::getStaminaCostForStage(std::int32_t /*stageId*/) { return kStageCost; }

void StaminaStore::setStamina(std::int32_t value) {
    stamina_ = value;
    // Marks the value as loaded, so a first use through this setter is not followed by a read from
    // the store.
    loaded_ = true;
    engine::PrefStore::setInt(std::string(kStaminaKey), value);
    engine::PrefStore::save();
    // Raised last, so a listener that asks for stamina() gets the new amount.
    EventBus::TriggerEvent(StaminaUpdatedEvent{});
}

void StaminaStore::update(std::int32_t amount) {
    engine::PrefStore::Batch batch;
    // Before the amount is applied: the first step then comes a full step after the spend that
    // left the full tank.
    if (amount < 0 && isFullStamina()) TimedRewardManager::clearRemainingReward(TimedRewardId::Stamina);
    else if (amount == 0) return;
    // Summed in 64 bits and then clamped, since the amount may be any 32-bit value.
    const std::int64_t sum = std::int64_t{stamina()} + amount;
    setStamina(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max())));
}

bool StaminaStore::tryToConsume(std::int32_t amount, bool buyOnInsufficient) {
    if (amount < 0) {
        engine::Log::error("stamina", "refused to spend a negative amount: " + std::to_string(amount));
        return false;
    }
    // Holding exactly the amount is enough: 3 held and 3 asked leaves 0.
    if (stamina() < amount) {
        showInsufficientToast();
        if (buyOnInsufficient)
            if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showPopupBuyStamina();
        return false;
    }
    // The spend, its timer restart and the pass it feeds: one commit.
    engine::PrefStore::Batch batch;
    // Negating cannot overflow, as negative amounts were turned away above. An amount of 0 changes
    // no stamina and still returns true.
    update(-amount);
    refreshUi();
    SurvivalPassStore::onSpendStamina(amount);
    return true;
}

void StaminaStore::showInsufficientToast() {
    if (CanvasGlobal* hub = CanvasGlobal::instance()) hub->showToast(std::string(kInsufficientText), kToastLifeTime);
}

void StaminaStore::refreshUi() {
    // Calling an empty std::function would throw, hence the test.
    if (refreshCounters) refreshCounters();
}

}  // namespace Quorin

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Quorin {

// The player's stamina, the entry cost of a world-map stage: 30 on a fresh install, 3 a stage.
// Regeneration (StaminaRecoverMeta) refills up to 30; rewards may add beyond it. Spending from a
// full tank restarts the regeneration timer (the timed reward Stamina). Every change is saved at
// once and raises StaminaUpdatedEvent. Main thread only.
class StaminaStore {
public:
    static constexpr std::int32_t kStartStamina = 30;  // also the full threshold
    static constexpr std::int32_t kHudLimit = 30;      // displayed maximum and regeneration cap
    static constexpr std::int32_t kStageCost = 3;
    static constexpr std::int32_t kRecoverPerStep = 5;
    static constexpr float kToastLifeTime = 1.5f;

    static constexpr std::string_view kStaminaKey = "StaminaAmount";
    static constexpr std::string_view kInsufficientText = "Not enough stamina";

    // Start-up, right after the settings store: reads the saved amount. Runs again safely (only
    // reads). A use before it reads the saved amount first, so nothing overwrites it with 30.
    static void init();

    static std::int32_t stamina();
    static std::int32_t hudLimit() { return kHudLimit; }
    static bool isFullStamina() { return stamina() >= kStartStamina; }
    static std::int32_t getStaminaCostForStage(std::int32_t stageId);

    // Stores any value (no clamping), saves, then raises StaminaUpdatedEvent.
    static void setStamina(std::int32_t value);
    // Adds a delta (saturating); a negative one from a full tank first restarts the regeneration
    // timer with no step pending. 0 changes nothing.
    static void update(std::int32_t amount);
    // Spends `amount` when that much is held: saved, counters refreshed, the survival pass fed.
    // Otherwise the shortfall toast, and the buy popup when asked; nothing is spent. A negative
    // amount is refused (false, logged): it would add stamina and take from the pass.
    static bool tryToConsume(std::int32_t amount, bool buyOnInsufficient);
    static void showInsufficientToast();

    // Redraws every stamina counter on screen; set by the counters, unset while none is shown.
    static void refreshUi();
    static inline std::function<void()> refreshCounters;

private:
    static void ensureLoaded();
    static inline std::int32_t stamina_ = kStartStamina;
    static inline bool loaded_ = false;
};

}  // namespace Quorin

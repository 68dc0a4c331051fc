#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// The time to the next natural stamina step, beside the stamina counter: redrawn every second of
// game time while the tank is not full, the full text while it is. Restarted on every stamina
// change and when the application comes back; a step that is due shows 00:00 until the recovery
// adds it.
class UiStaminaCountdown : public engine::Component, public EventListener<StaminaUpdatedEvent> {
public:
    static constexpr std::string_view kTimerFormat = "{0:00}:{1:00}";
    static constexpr std::string_view kFullText = "Full";

    engine::Handle<engine::Text> textTime;

    void refresh();
    void OnEvent(StaminaUpdatedEvent) override { refresh(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine countDown(UiStaminaCountdown* self);
    void write(std::string text);
};

}  // namespace Quorin

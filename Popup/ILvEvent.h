#pragma once

#include <string_view>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/UiCountdownBehaviour.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

// One event's button in the event list: its alarm while a day's reward is ready, the time left in
// its active window, and a tap that opens the event. The 7-day event's button hides itself
// outside its active window.
class ILvEvent : public engine::Component, public EventListener<CheckNotificationEvent> {
public:
    static constexpr std::string_view kCountdownPrototype = "{0}";

    // Authored.
    AttendanceEventId eventId = AttendanceEventId::Attendance14Day;
    engine::Handle<engine::SceneObject> markerAlarm;
    engine::Handle<UiCountdownBehaviour> uiCountdown;

    void onClick();
    void refreshAlarm();

    void OnEvent(CheckNotificationEvent) override { refreshAlarm(); }

protected:
    void onEnable() override { EventListening::StartEventListener<CheckNotificationEvent>(this); }
    void onDisable() override { EventListening::StopEventListener<CheckNotificationEvent>(this); }
    void onFirstFrame() override;
};

}  // namespace Quorin

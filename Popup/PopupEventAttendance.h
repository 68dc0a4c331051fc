#pragma once

#include <vector>

#include "AssetData/Vocabulary/Vocabulary.h"
#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"
#include "Framework/Ui/UiCountdownBehaviour.h"

namespace Quorin {

class ILvEventAttendance;

// An attendance event's screen, from its 7-day or 14-day template: one cell per day, day 1
// first, and the time left in the event's active window.
class PopupEventAttendance : public Popup {
public:
    // Authored.
    AttendanceEventId eventId = AttendanceEventId::Attendance14Day;
    engine::Handle<UiCountdownBehaviour> uiTimeLeft;
    std::vector<engine::Handle<ILvEventAttendance>> listItem;

protected:
    void onFirstFrame() override;
};

}  // namespace Quorin

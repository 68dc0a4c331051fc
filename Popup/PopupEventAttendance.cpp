/*
 * Gives every day cell its event and zero-based index, then starts the countdown; a missing cell
 * is skipped without shifting the days after it.
 */
#include "Popup/PopupEventAttendance.h"

#include <string>

#include "Helper/AttendanceEventManager.h"
#include "Popup/ILvEventAttendance.h"

namespace Quorin {

void PopupEventAttendance::onFirstFrame() {
    for (std::size_t i = 0; i < listItem.size(); ++i)
        if (ILvEventAttendance* cell = listItem[i].get()) cell->setData(eventId, static_cast<int>(i));
    if (UiCountdownBehaviour* timeLeft = uiTimeLeft.get()) {
        // Copied so that the countdown's callback does not depend on this popup.
        const AttendanceEventId id = eventId;
        timeLeft->setData(std::string(AttendanceEventManager::kRemainingTimeFormat),
                          [id] { return AttendanceEventManager::instance().getActivationRemainingTimeSeconds(id); });
    }
}

}  // namespace Quorin

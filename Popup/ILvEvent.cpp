/*
 * Sets up an event's button on its first frame, then keeps its alarm current through notification
 * events while it is enabled.
 */
#include "Popup/ILvEvent.h"

#include "Framework/Ui/CanvasGlobal.h"
#include "Helper/AttendanceEventManager.h"

namespace Quorin {

void ILvEvent::onFirstFrame() {
    AttendanceEventManager& events = AttendanceEventManager::instance();
    // A 7-day button outside its window hides itself and skips the alarm and countdown setup.
    if (eventId == AttendanceEventId::Attendance7Day && !events.isEventActivating(eventId)) {
        owner()->setActive(false);
        return;
    }
    refreshAlarm();
    if (UiCountdownBehaviour* countdown = uiCountdown.get()) {
        // The id is copied into the callback, so the countdown never reaches back into this cell.
        const AttendanceEventId id = eventId;
        countdown->setData(std::string(kCountdownPrototype),
                           [id] { return AttendanceEventManager::instance().getActivationRemainingTimeSeconds(id); });
    }
}

void ILvEvent::refreshAlarm() {
    if (engine::SceneObject* alarm = markerAlarm.get())
        alarm->setActive(AttendanceEventManager::instance().hasReadyClaimReward(eventId));
}

void ILvEvent::onClick() {
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) return;
    if (eventId == AttendanceEventId::Attendance7Day)
        hub->showPopup7DayAttendance();
    else
        hub->showPopup14DayAttendance();
}

}  // namespace Quorin

/*
 * Ties the event entrance to stage progress, checked once at creation for visibility and again on
 * each query for the red dot, which looks at the 14-day and the 7-day event.
 */
#include "Meta/MetaEventAttendance.h"

#include "Helper/AttendanceEventManager.h"
#include "Helper/StageProgress.h"

namespace Quorin {

void MetaEventAttendance::onCreate() {
    if (StageProgress::reachedIndex() < kUnlockStageIndex) owner()->setActive(false);
}

bool MetaEventAttendance::isNotificationEnabled() { return StageProgress::reachedIndex() >= kUnlockStageIndex; }

bool MetaEventAttendance::hasNotification() {
    const AttendanceEventManager& events = AttendanceEventManager::instance();
    return events.hasReadyClaimReward(AttendanceEventId::Attendance14Day) ||
           events.hasReadyClaimReward(AttendanceEventId::Attendance7Day);
}

}  // namespace Quorin

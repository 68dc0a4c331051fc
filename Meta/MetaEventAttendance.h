#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Framework/Ui/NotificationProvider.h"
#include "Popup/PopupListEvent.h"

namespace Quorin {

// The lobby's entrance to the event list. It exists from the second stage on (reached index 1):
// before that it hides itself when created, and its red dot counts for nothing. The dot shows
// while either attendance event has a day's reward ready.
class MetaEventAttendance : public MetaPopupEntrance<PopupListEvent>, public NotificationProvider {
public:
    static constexpr int kUnlockStageIndex = 1;

    bool isNotificationEnabled() override;
    bool hasNotification() override;
    void refreshNotification() override {}

protected:
    void onCreate() override;
};

}  // namespace Quorin

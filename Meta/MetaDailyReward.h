#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Framework/Ui/NotificationProvider.h"
#include "Popup/PopupDailyReward.h"

namespace Quorin {

// The lobby's entrance to the daily login reward; its red dot shows while today's reward waits.
class MetaDailyReward : public MetaPopupEntrance<PopupDailyReward>, public NotificationProvider {
public:
    bool isNotificationEnabled() override { return true; }
    bool hasNotification() override { return PopupDailyReward::isTodayAvailable(); }
    void refreshNotification() override {}
};

}  // namespace Quorin

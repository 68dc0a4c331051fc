#pragma once

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's free-ad tickets, with a red dot that the lobby switches.
class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket> {
public:
    engine::Handle<engine::SceneObject> redNotice;

    int getValue() const override;
    // Opens the free-ad-ticket popup.
    void onClick() override;
    void setRedNoticeActive(bool isActive);

    // Red-dot provider: always counted, nothing to bring up to date.
    void refreshNotification() {}
    // A ticket waits: the last watch-ad ticket of the day, the 30-minute ticket once 30 minutes
    // were played today, or the last diamond ticket of the day.
    bool hasNotification();
    bool isNotificationEnabled() { return true; }

    static constexpr int kOnlineSecondsFor30MinTicket = 1800;

protected:
    // The store redraws this kind from now on.
    void onCreate() override;
};

}  // namespace Quorin

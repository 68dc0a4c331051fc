#pragma once

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/NotificationProvider.h"
#include "Framework/Ui/UiResource.h"

namespace Quorin {

// The counter of the player's free-ad tickets, with a red dot that the lobby switches.
class UiResourceFreeAdTicket : public UiResource<UiResourceFreeAdTicket>, public NotificationProvider {
public:
    engine::Handle<engine::SceneObject> redNotice;

    // Opens the free-ad-ticket popup.
    void onClick() override;
    void setRedNoticeActive(bool isActive);

    // Red-dot provider: always counted, nothing to bring up to date.
    void refreshNotification() override {}
    // A ticket waits (StoreBindings binds the test, which reads the timed rewards); false
    // while unbound.
    bool hasNotification() override { return ticketWaiting && ticketWaiting(); }
    static inline bool (*ticketWaiting)() = nullptr;
    bool isNotificationEnabled() override { return true; }

    static constexpr int kOnlineSecondsFor30MinTicket = 1800;
};

}  // namespace Quorin

#pragma once

namespace Quorin {

// What a screen element knows about its own red dot. A NotificationNode on the same object asks,
// in this order: isNotificationEnabled, then (when enabled) refreshNotification and
// hasNotification.
class NotificationProvider {
public:
    virtual ~NotificationProvider() = default;
    // Brings the element's own notice up to date; many providers have nothing to do here.
    virtual void refreshNotification() = 0;
    // Whether the element itself has a notice.
    virtual bool hasNotification() = 0;
    // Whether notices of this element and of its whole subtree count at all (false while a page
    // is locked, say).
    virtual bool isNotificationEnabled() = 0;
};

}  // namespace Quorin

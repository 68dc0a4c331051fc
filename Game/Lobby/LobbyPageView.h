#pragma once

#include <functional>

#include "Engine/Component.h"
#include "Framework/Ui/NotificationProvider.h"

namespace Quorin {

// One full-screen page of the lobby's pager. It is active only while it is the current page (a
// hide waits so the glide shows both pages), and its red dot counts only while the page is unlocked.
class LobbyPageView : public engine::Component, public NotificationProvider {
public:
    int pageIndex = 0;
    std::function<bool(int)> pageUnlockedChecker;

    void init(int index, std::function<bool(int)> stageToUnlockGetter);
    bool isPageUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex); }

    bool isNotificationEnabled() override { return isPageUnlocked(); }
    void refreshNotification() override {}
    // How far the pager stands from this page, in pages.
    virtual void onScrollAway(float /*percent*/) {}
    // Cancels a pending hide and activates the page.
    virtual void show();
    bool hasNotification() override { return false; }
    // Deactivates the page after `delay` game seconds; nothing when it is already inactive.
    virtual void hide(float delay);
};

}  // namespace Quorin

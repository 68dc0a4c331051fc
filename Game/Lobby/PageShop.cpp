/*
 * Shows the shop page and scrolls its list to the top once.
 */
#include "Game/Lobby/PageShop.h"

namespace Quorin {

void PageShop::show() {
    LobbyPageView::show();
    if (shownOnce_) return;
    if (ScrollRectBase* list = listScroll.get()) {
        list->setVerticalNormalizedPosition(1);
        // Set only when a list was there, so a show without one leaves the reset for later.
        shownOnce_ = true;
    }
}

}  // namespace Quorin

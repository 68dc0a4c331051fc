#pragma once

namespace Quorin {

// Binds what the layers below the stores read from them, once at start-up (and in tests): each
// kind of resource counter on screen (its amount, and the store's redraw of the kind) and the
// free-ad tickets the ad helper spends, and the product packages the purchase store looks up.
class StoreBindings {
public:
    static void bind();
    // A free-ad ticket waits: the last watch-ad ticket of the day, the 30-minute ticket once 30
    // minutes were played today, or the last diamond ticket of the day.
    static bool freeAdTicketWaiting();
};

}  // namespace Quorin

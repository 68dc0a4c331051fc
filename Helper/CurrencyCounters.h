#pragma once

namespace Quorin {

// Binds each kind of resource counter on screen to its store: the counters read the amount through
// it and the store redraws the kind on a refresh. The stores sit above the widgets, so the binding
// is made from here, once at start-up (and by tests that show counters).
class CurrencyCounters {
public:
    static void bind();
    // A free-ad ticket waits: the last watch-ad ticket of the day, the 30-minute ticket once 30
    // minutes were played today, or the last diamond ticket of the day.
    static bool freeAdTicketWaiting();
};

}  // namespace Quorin

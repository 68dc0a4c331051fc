#pragma once

namespace Quorin {

// Something the back key can reach: popups and the lobby's main panel. Registered with
// BackPressHandler; only the most recently registered one is asked.
class BackPressListener {
public:
    virtual ~BackPressListener() = default;
    // True: handled, and the handler drops this listener from its stack at once. False: refused;
    // the listener stays on top and the key is swallowed (nobody else gets it).
    virtual bool onBackPress() = 0;
};

}  // namespace Quorin

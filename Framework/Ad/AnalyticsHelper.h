#pragma once

namespace Quorin {

// The analytics helper of the outside services.
class AnalyticsHelper {
public:
    // The start-up's first outside-service step; it has nothing to set up.
    static void init() {}
};

}  // namespace Quorin

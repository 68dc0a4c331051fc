#pragma once

#include "Engine/Component.h"

namespace Quorin {

// The start-up hook of the analytics service. No service is connected, so there is nothing to
// start and it is never available.
class FirebaseHelper : public engine::Component {
public:
    // The start-up's first outside-service step.
    static void init() {}

    static inline bool firebaseAvailable = false;  // nothing sets it
};

}  // namespace Quorin

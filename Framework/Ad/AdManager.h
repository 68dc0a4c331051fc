#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace Quorin {

// The ad manager: one component on its own object that survives scene loads. For now only its
// start-up entry; the formats, adapters and requests come with the ad subsystem.
class AdManager : public engine::Component {
public:
    // On first use creates the object, marks it persistent and adds the manager; later uses return
    // the same manager. Never fails.
    static AdManager* instance();

    // Schedules the ad set-up 0.1 s of game time later (on the start-up object's routines) and
    // returns at once.
    void startupInit();

private:
    // The ad set-up; the ad subsystem fills it.
    void setupAds() {}

    static inline engine::Handle<AdManager> instance_;
};

}  // namespace Quorin

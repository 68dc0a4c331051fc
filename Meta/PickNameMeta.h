#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// The lobby's first-visit nickname prompt. One second (game time) after it is created: when a
// nickname is saved, the component removes itself; otherwise it opens the nickname screen, whose
// close raises OnUserDataUpdated so the profile widgets show the new name.
class PickNameMeta : public engine::Component {
public:
    static constexpr float kDelaySeconds = 1.f;

protected:
    void onCreate() override;

private:
    static engine::Routine askOnce(PickNameMeta* self);
};

}  // namespace Quorin

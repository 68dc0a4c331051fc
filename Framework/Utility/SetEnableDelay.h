#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Quorin {

// Switches on its listed components `delay` seconds of game time after its first frame, in list
// order. Content stores the listed components switched off, so they come on only through this.
// It runs once per object: deactivating the object during the wait cancels it for good and the
// listed components stay off.
class SetEnableDelay : public engine::Component {
public:
    float delay = 0;
    std::vector<engine::Handle<engine::Component>> listBehaviour;

protected:
    void onFirstFrame() override;

private:
    static engine::Routine enableDelayed(SetEnableDelay* self);
};

}  // namespace Quorin

#pragma once

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Quorin {

// The lobby's launch popups, from the second launch of the app on: 0.5 s (engine time) after the
// lobby starts, the daily login reward and then the daily deal join the popup queue, each when it
// has something to claim, each finishing when its popup closes. The component removes itself when
// the queue next runs empty; on the first launch it stays idle.
class StartupPopupQueuingMeta : public engine::Component {
public:
    static constexpr double kDelaySeconds = 0.5;

protected:
    void onFirstFrame() override;

private:
    static engine::Routine coroutineQueingPopups(StartupPopupQueuingMeta* self);
    void removeSelf();
};

}  // namespace Quorin

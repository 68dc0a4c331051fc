#include "Meta/PickNameMeta.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/UserProfile.h"
#include "Popup/PopupNickName.h"

namespace Quorin {

void PickNameMeta::onCreate() { startRoutine(askOnce(this)); }

engine::Routine PickNameMeta::askOnce(PickNameMeta* self) {
    co_await engine::wait::seconds(kDelaySeconds);
    if (engine::PrefStore::hasKey(std::string(UserProfile::kUsernameKey))) {
        engine::SceneObject::destroy(self);
        co_return;
    }
    CanvasGlobal* hub = CanvasGlobal::instance();
    if (!hub) {
        engine::Log::error("profile", "no popup hub to ask for a nickname");
        co_return;
    }
    PopupNickName* popup = hub->showPopupNickName();
    popup->setOnClosedListener([] { EventBus::TriggerEvent(OnUserDataUpdated{}); });
}

}  // namespace Quorin

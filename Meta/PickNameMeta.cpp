/*
 * Asks for a nickname after a delay if none is stored, through the popup queue when the scene has
 * one. The queue's completion callback travels through askName into the popup's close listener, so
 * the queue is told to go on once the screen has closed or has failed to open.
 */
#include "Meta/PickNameMeta.h"

#include <functional>
#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/UserProfile.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupNickName.h"

namespace Quorin {

void PickNameMeta::onCreate() { startRoutine(askOnce(this)); }

void PickNameMeta::askName(std::function<void()> onClosed) {
    CanvasGlobal* hub = CanvasGlobal::instance();
    PopupNickName* popup = hub ? hub->showPopupNickName() : nullptr;
    if (!popup) {
        engine::Log::error("profile", "no popup hub to ask for a nickname");
        // Nothing will close: a queue behind it goes on at once.
        if (onClosed) onClosed();
        return;
    }
    popup->setOnClosedListener([onClosed = std::move(onClosed)] {
        // Raised before the callback, thus ahead of whatever the queue opens next.
        EventBus::TriggerEvent(OnUserDataUpdated{});
        if (onClosed) onClosed();
    });
}

engine::Routine PickNameMeta::askOnce(PickNameMeta* self) {
    co_await engine::wait::seconds(kDelaySeconds);
    // Only the key's presence counts, not the value stored under it.
    if (engine::PrefStore::hasKey(std::string(UserProfile::kUsernameKey))) {
        engine::SceneObject::destroy(self);
        co_return;
    }
    // Behind the launch popups already queued, so the prompts open one at a time.
    if (PopupQueueMeta* queue = PopupQueueMeta::instance()) {
        // The task captures nothing, so it does not depend on this component still existing when
        // the queue runs it.
        queue->addToQueue(std::make_shared<QueuedTask>([](std::function<void()> onComplete) {
            askName(std::move(onComplete));
        }));
        co_return;
    }
    // Nobody waits for this one, so the callback is empty; askName tests it before calling.
    askName({});
}

}  // namespace Quorin

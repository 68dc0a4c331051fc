/*
 * Puts the launch popups into the shared queue after a short delay, then relies on the queue's
 * completion to remove the component. Both popups go through one task template, which takes the
 * hub method that opens them; control comes back through the popup's closed listener.
 */
#include "Meta/StartupPopupQueuingMeta.h"

#include <memory>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Utility/SettingsStore.h"
#include "Helper/TimedRewardManager.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"

namespace Quorin {

namespace {

// A task that opens a popup and finishes when it closes.
template <typename P>
std::shared_ptr<QueuedTask> popupTask(P* (CanvasGlobal::*show)()) {
    // Captures the member pointer alone; the hub is looked up when the task runs, not when it is
    // queued.
    return std::make_shared<QueuedTask>([show](std::function<void()> onComplete) {
        CanvasGlobal* hub = CanvasGlobal::instance();
        P* popup = hub ? (hub->*show)() : nullptr;
        // Without a popup nothing would ever close: the queue goes on at once.
        if (!popup) {
            onComplete();
            return;
        }
        popup->setOnClosedListener(std::move(onComplete));
    });
}

bool claimable(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false).availableCount > 0; }

}  // namespace

void StartupPopupQueuingMeta::onFirstFrame() {
    // A count of 1 stays idle; 2 starts the routine.
    if (SettingsStore::sessionCount > 1) startRoutine(coroutineQueingPopups(this));
}

engine::Routine StartupPopupQueuingMeta::coroutineQueingPopups(StartupPopupQueuingMeta* self) {
    co_await engine::wait::seconds(kDelaySeconds);
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) {
        engine::Log::error("StartupPopupQueuingMeta", "no popup queue in the lobby");
        co_return;
    }
    if (claimable(TimedRewardId::DailyLogin)) queue->addToQueue(popupTask(&CanvasGlobal::showPopupDailyReward));
    if (claimable(TimedRewardId::DailyDeal)) queue->addToQueue(popupTask(&CanvasGlobal::showPopupDailyDeal));
    // The callback holds a handle, not self, because the queue may run it after this component is
    // gone; it then does nothing.
    const engine::Handle<StartupPopupQueuingMeta> handle(self);
    queue->setOnComplete([handle] {
        if (StartupPopupQueuingMeta* meta = handle.get()) meta->removeSelf();
    });
}

void StartupPopupQueuingMeta::removeSelf() { engine::SceneObject::destroy(this); }

}  // namespace Quorin

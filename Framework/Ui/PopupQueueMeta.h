#pragma once

#include <functional>
#include <memory>

#include "Engine/FreshOnCopy.h"
#include "Framework/Utility/QueuedTask.h"
#include "Framework/Utility/SingletonBehaviour.h"
#include "Framework/Utility/TaskQueue.h"

namespace Quorin {

// The game-wide queue of popups, one per scene that queues them: a task opens a popup and sets
// its completion action as the popup's onClosedListener, so the next popup opens when it has
// closed. The component created last is instance(); each one starts with a new, empty queue
// without a pause between tasks. A queue's completion actions outlive it safely: a popup that
// closes after its scene was unloaded advances nothing.
class PopupQueueMeta : public SingletonBehaviour<PopupQueueMeta> {
public:
    void addToQueue(std::shared_ptr<QueuedTask> task);
    // Runs once when a finished task leaves the queue empty.
    void setOnComplete(std::function<void()> action);

    TaskQueue& popupQueue();

protected:
    void onCreate() override;

private:
    engine::FreshOnCopy<std::unique_ptr<TaskQueue>> popupQueue_;
};

}  // namespace Quorin

#include "Framework/Ui/PopupQueueMeta.h"

namespace Quorin {

void PopupQueueMeta::onCreate() {
    SingletonBehaviour::onCreate();
    popupQueue();
}

TaskQueue& PopupQueueMeta::popupQueue() {
    // Reached before creation (an inactive object): the queue it would get then.
    if (!*popupQueue_) *popupQueue_ = std::make_unique<TaskQueue>(0.0f);
    return **popupQueue_;
}

void PopupQueueMeta::addToQueue(std::shared_ptr<QueuedTask> task) { popupQueue().enqueue(std::move(task)); }

void PopupQueueMeta::setOnComplete(std::function<void()> action) { popupQueue().setOnComplete(std::move(action)); }

}  // namespace Quorin

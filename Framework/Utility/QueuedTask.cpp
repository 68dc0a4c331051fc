/*
 * Starts a task's body and arranges the completion call, which the plain task leaves to the body
 * and the delayed one makes itself.
 */
#include "Framework/Utility/QueuedTask.h"

#include "Framework/Utility/InitScript.h"

namespace Quorin {

void QueuedTask::start(std::function<void()> onComplete) {
    if (run) run(std::move(onComplete));
}

void DelayedQueuedTask::start(std::function<void()> onComplete) {
    if (run) run([] {});
    InitScript* runner = InitScript::instance();
    // onComplete is copied, not moved, because the fallback below still needs it when no routine
    // starts.
    if (!runner || !runner->startRoutine(completeAfter(delay, onComplete))) {
        if (onComplete) onComplete();
    }
}

// Parameters are taken by value so the coroutine owns them across the wait.
engine::Routine DelayedQueuedTask::completeAfter(float delay, std::function<void()> onComplete) {
    co_await engine::wait::seconds(delay);
    if (onComplete) onComplete();
}

}  // namespace Quorin

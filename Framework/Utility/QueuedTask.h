#pragma once

#include <functional>

#include "Engine/Routine.h"

namespace Quorin {

// A task's body: it gets the action that reports the task finished and must call it once, when
// it has finished (a body that opens a popup sets it as the popup's onClosedListener).
using DLG_Run = std::function<void(std::function<void()> onComplete)>;

// One task of a TaskQueue.
class QueuedTask {
public:
    QueuedTask() = default;
    explicit QueuedTask(DLG_Run run) : run(std::move(run)) {}
    virtual ~QueuedTask() = default;

    DLG_Run run;

    // Calls run(onComplete); a task without a body never completes.
    virtual void start(std::function<void()> onComplete);
};

// A task that finishes a fixed time after it started, whatever its body does: the body gets an
// action that does nothing, and `delay` seconds of game time later (waited on the initializer, so
// the wait outlives the scene) the queue goes on. Without an initializer it finishes at once.
class DelayedQueuedTask : public QueuedTask {
public:
    explicit DelayedQueuedTask(DLG_Run run, float delay = 0) : QueuedTask(std::move(run)), delay(delay) {}

    float delay = 0;

    void start(std::function<void()> onComplete) override;

private:
    static engine::Routine completeAfter(float delay, std::function<void()> onComplete);
};

}  // namespace Quorin

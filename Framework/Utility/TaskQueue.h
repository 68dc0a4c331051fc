#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "Engine/Routine.h"
#include "Framework/Utility/QueuedTask.h"

namespace Quorin {

// Runs tasks one at a time, first in, first out. Each task is started with a completion action;
// the next task starts when it is called: at once, or after delayBetweenTasks seconds of game time
// waited on the initializer (so the pause outlives the scene; without an initializer there is no
// pause). When a finished task leaves the queue empty, onComplete runs once and is cleared.
//
// A task started into an idle queue starts inside enqueue; a task that completes inside its start
// starts the next one inside that call. Main thread only.
//
// Completion actions are bound to the start they were given for: the first call advances the
// queue, later calls (and calls after the queue itself is gone) do nothing. Removing or clearing
// the running task takes it off the list, and its completion still starts the next one.
class TaskQueue {
public:
    explicit TaskQueue(float delayBetweenTasks);
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // An empty task is ignored.
    void enqueue(std::shared_ptr<QueuedTask> task);
    void setOnComplete(std::function<void()> action);
    // Tasks in the list, the running one included.
    int count() const;
    // Empties the list; nothing is called.
    void clear();
    // Takes the task off the list when it is there.
    void remove(const std::shared_ptr<QueuedTask>& task);

    float delayBetweenTasks() const;
    // A task has started and not yet completed.
    bool isRunning() const;

private:
    struct State {
        std::deque<std::shared_ptr<QueuedTask>> tasks;  // oldest first: the running task is at the front
        float delayBetweenTasks = 0;
        std::function<void()> onComplete;
        std::shared_ptr<QueuedTask> running;
        std::uint64_t startCount = 0;  // identifies the running start for its completion action
        bool pausing = false;          // between a completion and the next start
    };

    static void startNext(const std::shared_ptr<State>& state);
    static void completed(const std::shared_ptr<State>& state, std::uint64_t start);
    static engine::Routine startNextActionDelayed(std::weak_ptr<State> state, float delay);

    std::shared_ptr<State> state_;
};

}  // namespace Quorin

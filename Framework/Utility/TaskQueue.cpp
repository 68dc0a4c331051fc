#include "Framework/Utility/TaskQueue.h"

#include <algorithm>

#include "Framework/Utility/InitScript.h"

namespace Quorin {

TaskQueue::TaskQueue(float delayBetweenTasks) : state_(std::make_shared<State>()) {
    state_->delayBetweenTasks = delayBetweenTasks;
}

void TaskQueue::enqueue(std::shared_ptr<QueuedTask> task) {
    if (!task) return;
    state_->tasks.push_back(std::move(task));
    // Held here too: a task or onComplete may destroy the queue's owner while we are inside.
    std::shared_ptr<State> state = state_;
    if (!state->running && !state->pausing) startNext(state);
}

void TaskQueue::setOnComplete(std::function<void()> action) { state_->onComplete = std::move(action); }

int TaskQueue::count() const { return static_cast<int>(state_->tasks.size()); }

void TaskQueue::clear() { state_->tasks.clear(); }

void TaskQueue::remove(const std::shared_ptr<QueuedTask>& task) {
    auto& tasks = state_->tasks;
    auto it = std::find(tasks.begin(), tasks.end(), task);
    if (it != tasks.end()) tasks.erase(it);
}

float TaskQueue::delayBetweenTasks() const { return state_->delayBetweenTasks; }

bool TaskQueue::isRunning() const { return state_->running != nullptr; }

void TaskQueue::startNext(const std::shared_ptr<State>& state) {
    if (state->tasks.empty()) {
        std::function<void()> action = std::move(state->onComplete);
        state->onComplete = nullptr;
        if (action) action();
        return;
    }
    std::shared_ptr<QueuedTask> task = state->tasks.front();
    state->running = task;
    const std::uint64_t start = ++state->startCount;
    std::weak_ptr<State> weak = state;
    task->start([weak, start] {
        if (std::shared_ptr<State> live = weak.lock()) completed(live, start);
    });
}

void TaskQueue::completed(const std::shared_ptr<State>& state, std::uint64_t start) {
    if (!state->running || start != state->startCount) return;
    std::shared_ptr<QueuedTask> finished = std::move(state->running);
    state->running = nullptr;
    auto it = std::find(state->tasks.begin(), state->tasks.end(), finished);
    if (it != state->tasks.end()) state->tasks.erase(it);

    if (state->delayBetweenTasks > 0) {
        if (InitScript* runner = InitScript::instance()) {
            state->pausing = true;
            if (runner->startRoutine(startNextActionDelayed(state, state->delayBetweenTasks))) return;
            state->pausing = false;
        }
    }
    startNext(state);
}

engine::Routine TaskQueue::startNextActionDelayed(std::weak_ptr<State> state, float delay) {
    co_await engine::wait::seconds(delay);
    if (std::shared_ptr<State> live = state.lock()) {
        live->pausing = false;
        startNext(live);
    }
}

}  // namespace Quorin

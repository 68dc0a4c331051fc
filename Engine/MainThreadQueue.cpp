#include "Engine/MainThreadQueue.h"

#include <iterator>

namespace engine {

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queued;

}  // namespace

void MainThreadQueue::post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(queueMutex);
    queued.push_back(std::move(action));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(queueMutex);
        running.swap(queued);
    }
    // Run outside the lock: an action may post, and what it posts waits for the next drain.
    std::size_t ran = 0;
    try {
        for (auto& action : running) {
            ++ran;
            action();
        }
    } catch (...) {
        // A throwing action must not lose the ones behind it: they go back in front of anything
        // posted meanwhile and run at the next drain.
        std::lock_guard lock(queueMutex);
        queued.insert(queued.begin(), std::make_move_iterator(running.begin() + static_cast<std::ptrdiff_t>(ran)),
                      std::make_move_iterator(running.end()));
        throw;
    }
    return ran;
}

std::size_t MainThreadQueue::pending() {
    std::lock_guard lock(queueMutex);
    return queued.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(queueMutex);
    queued.clear();
}

}  // namespace engine

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions that any thread may post; the frame loop drains them once a frame, on the main thread,
// in the order they were posted. An action posted while draining runs in the next frame's drain.
// An action that throws stops the drain; the actions behind it stay queued for the next one.
class MainThreadQueue {
public:
    static void post(std::function<void()> action);  // an empty action is ignored
    // Runs what was queued before the call; returns how many ran.
    static std::size_t drain();
    static std::size_t pending();
    static void clear();
};

}  // namespace engine

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small fixed set of threads that share out numbered jobs (bands of a frame, parts of a trigger
// step) with the thread that asks. Started once, joined when it goes; running a batch allocates
// nothing. A batch ends when its jobs are done, not when every worker has woken: a worker the system
// is slow to run simply finds nothing left, so a busy machine slows a batch no more than running it
// alone.
class JobThreads {
public:
    // `threads` in all, the asking thread among them (at least 1). Woken by wake(), a worker watches
    // for the batch to come for up to `linger` before it sleeps again; after a batch it sleeps.
    explicit JobThreads(int threads, std::chrono::microseconds linger = {});
    ~JobThreads();
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Calls job(context, i, thread) once for each i in 0 .. count-1, on whichever thread is free,
    // and returns when every call has returned. `thread` numbers the thread that runs the call, from
    // 0 (the asking one) to threads() - 1: no two calls at once have the same.
    using Job = void (*)(void* context, int index, int thread);
    void run(int count, Job job, void* context);
    // Wakes the workers for a batch soon to come, so that run() finds them awake.
    void wake();

private:
    static constexpr int kYields = 20000;  // about a frame's worth of waiting without sleeping
    struct Batch {
        std::uint32_t number = 0;
        int count = 0;
        Job job = nullptr;
        void* context = nullptr;
    };
    void work(int thread);
    // Runs jobs of `batch` on `thread` while there are any left to claim in it.
    void take(const Batch& batch, int thread);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    Batch batch_;                   // the latest, guarded by mutex_
    std::uint32_t finishedBatch_ = 0;  // guarded by mutex_
    std::uint32_t wakes_ = 0;          // guarded by mutex_
    bool stopping_ = false;
    // The batch's number (high half) and its next unclaimed job (low half), so a worker late from
    // one batch can claim nothing of the next.
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> done_{0};  // jobs of the current batch finished
    std::chrono::microseconds linger_;
    std::vector<std::thread> workers_;
};

}  // namespace engine

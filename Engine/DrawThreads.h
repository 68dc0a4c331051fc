#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small fixed set of threads that share out numbered jobs (bands of a frame) with the thread
// that asks. Started once, joined when it goes; running a batch allocates nothing. A batch ends
// when its jobs are done, not when every worker has woken: a worker the system is slow to run
// simply finds nothing left, so a busy machine slows a frame no more than drawing it alone.
class DrawThreads {
public:
    // `threads` in all, the asking thread among them (at least 1).
    explicit DrawThreads(int threads);
    ~DrawThreads();
    DrawThreads(const DrawThreads&) = delete;
    DrawThreads& operator=(const DrawThreads&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Calls job(context, i) once for each i in 0 .. count-1, on whichever thread is free, and
    // returns when every call has returned.
    void run(int count, void (*job)(void*, int), void* context);

private:
    static constexpr int kYields = 20000;  // about a frame's worth of waiting without sleeping
    struct Batch {
        std::uint32_t number = 0;
        int count = 0;
        void (*job)(void*, int) = nullptr;
        void* context = nullptr;
    };
    void work();
    // Runs jobs of `batch` while there are any left to claim in it.
    void take(const Batch& batch);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    Batch batch_;                   // the latest, guarded by mutex_
    std::uint32_t finishedBatch_ = 0;  // guarded by mutex_
    bool stopping_ = false;
    // The batch's number (high half) and its next unclaimed job (low half), so a worker late from
    // one batch can claim nothing of the next.
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> done_{0};  // jobs of the current batch finished
    std::vector<std::thread> workers_;
};

}  // namespace engine

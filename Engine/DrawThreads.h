#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small fixed set of threads that share out numbered jobs (bands of a frame) with the thread
// that asks. Started once, joined when it goes; running a batch allocates nothing.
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
    void work();
    void take();

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    unsigned batch_ = 0;  // counts batches, so a worker knows a new one from the last
    int busy_ = 0;        // workers still in the current batch
    bool stopping_ = false;
    int count_ = 0;
    void (*job_)(void*, int) = nullptr;
    void* context_ = nullptr;
    std::atomic<int> next_{0};
    std::vector<std::thread> workers_;
};

}  // namespace engine

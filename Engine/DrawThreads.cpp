/*
 * Shares a batch of numbered jobs between fixed worker threads and the calling thread. run
 * publishes the batch under the mutex, raises batch_ and wakes the workers; all threads then claim
 * indices from one atomic counter until it passes count_.
 */
#include "Engine/DrawThreads.h"

#include <algorithm>

namespace engine {

DrawThreads::DrawThreads(int threads) {
    const int extra = std::max(threads, 1) - 1;
    workers_.reserve(static_cast<std::size_t>(extra));
    for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { work(); });
}

DrawThreads::~DrawThreads() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void DrawThreads::take() {
    // fetch_add gives each index to one thread. Relaxed order is enough because the mutex already
    // publishes the job and context.
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_; i = next_.fetch_add(1, std::memory_order_relaxed))
        job_(context_, i);
}

void DrawThreads::run(int count, void (*job)(void*, int), void* context) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) job(context, i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        count_ = count, job_ = job, context_ = context;
        next_.store(0, std::memory_order_relaxed);
        busy_ = static_cast<int>(workers_.size());
        ++batch_;
    }
    wake_.notify_all();
    take();
    std::unique_lock lock(mutex_);
    // Each worker lowers busy_ once per batch, after its last claim, so at zero none still uses
    // this batch's fields and the next run may overwrite them.
    finished_.wait(lock, [this] { return busy_ == 0; });
}

void DrawThreads::work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || batch_ != seen; });
            if (stopping_) return;
            seen = batch_;
        }
        take();
        bool last;
        {
            std::lock_guard lock(mutex_);
            last = --busy_ == 0;
        }
        if (last) finished_.notify_one();
    }
}

}  // namespace engine

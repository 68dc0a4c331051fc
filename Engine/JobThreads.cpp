#include "Engine/JobThreads.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {

JobThreads::JobThreads(int threads, std::chrono::microseconds linger) : linger_(linger) {
    const int extra = std::max(threads, 1) - 1;
    workers_.reserve(static_cast<std::size_t>(extra));
    for (int i = 0; i < extra; ++i) workers_.emplace_back([this, i] { work(i + 1); });
}

JobThreads::~JobThreads() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void JobThreads::take(const Batch& batch, int thread) {
    std::uint64_t claim = next_.load(std::memory_order_relaxed);
    for (;;) {
        const auto index = static_cast<std::uint32_t>(claim);
        if (static_cast<std::uint32_t>(claim >> 32) != batch.number || index >= static_cast<std::uint32_t>(batch.count)) return;
        if (!next_.compare_exchange_weak(claim, claim + 1, std::memory_order_relaxed)) continue;
        batch.job(batch.context, static_cast<int>(index), thread);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == batch.count) {
            {
                std::lock_guard lock(mutex_);
                finishedBatch_ = batch.number;
            }
            finished_.notify_all();
            return;
        }
        claim = next_.load(std::memory_order_relaxed);
    }
}

void JobThreads::run(int count, Job job, void* context) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) job(context, i, 0);
        return;
    }
    Batch batch;
    {
        std::lock_guard lock(mutex_);
        batch = {batch_.number + 1, count, job, context};
        batch_ = batch;
        done_.store(0, std::memory_order_relaxed);
        next_.store(static_cast<std::uint64_t>(batch.number) << 32, std::memory_order_release);
    }
    wake_.notify_all();
    take(batch, 0);
    // The last jobs are moments away: sleeping now would add a wake-up to every batch.
    for (int i = 0; i < kYields && done_.load(std::memory_order_acquire) < count; ++i) std::this_thread::yield();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return finishedBatch_ == batch.number; });
}

void JobThreads::wake() {
    if (workers_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        ++wakes_;
    }
    wake_.notify_all();
}

void JobThreads::work(int thread) {
    std::uint32_t seen = 0, woken = 0;
    bool ahead = false;  // woken for a batch still to come
    for (;;) {
        if (std::exchange(ahead, false)) {
            const auto until = std::chrono::steady_clock::now() + linger_;
            while (static_cast<std::uint32_t>(next_.load(std::memory_order_acquire) >> 32) == seen &&
                   std::chrono::steady_clock::now() < until) {
#if defined(__SSE2__)
                _mm_pause();
#endif
            }
        }
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || batch_.number != seen || wakes_ != woken; });
            if (stopping_) return;
            woken = wakes_;
            if (batch_.number == seen) {
                ahead = true;
                continue;
            }
            batch = batch_;
            seen = batch.number;
        }
        take(batch, thread);
    }
}

}  // namespace engine

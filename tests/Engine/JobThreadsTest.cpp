#include "Engine/JobThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {

namespace {

// What a batch saw: each job's count of calls, and whether two calls ever ran at once under one
// thread number.
struct Seen {
    std::vector<std::atomic<int>> calls;
    std::vector<std::atomic<int>> busy;  // per thread number
    std::atomic<bool> sharedNumber{false}, numberOutOfRange{false};
    int threads;
    Seen(int jobs, int threads) : calls(static_cast<std::size_t>(jobs)), busy(static_cast<std::size_t>(threads)), threads(threads) {}
};

void note(void* context, int job, int thread) {
    auto& seen = *static_cast<Seen*>(context);
    if (thread < 0 || thread >= seen.threads) {
        seen.numberOutOfRange = true;
        return;
    }
    if (seen.busy[static_cast<std::size_t>(thread)].fetch_add(1) != 0) seen.sharedNumber = true;
    ++seen.calls[static_cast<std::size_t>(job)];
    std::this_thread::sleep_for(std::chrono::microseconds(job % 3 * 50));  // uneven jobs
    --seen.busy[static_cast<std::size_t>(thread)];
}

}  // namespace

// Batch after batch, with and without lingering, woken ahead or not: every job runs once, and a
// thread's number is its own while it runs a job.
TEST(JobThreadsTest, EveryJobRunsOnceUnderANumberNoOtherCallHoldsAtOnce) {
    for (const auto linger : {std::chrono::microseconds(0), std::chrono::microseconds(300)}) {
        JobThreads team(4, linger);
        ASSERT_EQ(team.threads(), 4);
        for (int batch = 0; batch < 30; ++batch) {
            if (batch % 3 == 1) team.wake();
            if (batch % 5 == 2) std::this_thread::sleep_for(std::chrono::microseconds(500));  // past the lingering
            const int jobs = 1 + batch % 17;
            Seen seen(jobs, team.threads());
            team.run(jobs, note, &seen);
            for (int j = 0; j < jobs; ++j) EXPECT_EQ(seen.calls[static_cast<std::size_t>(j)].load(), 1) << batch << "/" << j;
            EXPECT_FALSE(seen.sharedNumber) << batch;
            EXPECT_FALSE(seen.numberOutOfRange) << batch;
        }
        team.wake();  // and goes while its threads linger
    }
}

TEST(JobThreadsTest, ASingleThreadRunsEveryJobOnTheAskingOne) {
    JobThreads alone(1);
    Seen seen(5, 1);
    alone.wake();
    alone.run(5, note, &seen);
    for (auto& c : seen.calls) EXPECT_EQ(c.load(), 1);
    EXPECT_FALSE(seen.numberOutOfRange);
}

}  // namespace engine

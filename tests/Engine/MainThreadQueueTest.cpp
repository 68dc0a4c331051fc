/*
 * Posts actions to the static queue, from this thread and from others, and checks that `drain()`
 * runs them on the calling thread in the order posted. Also covered are actions that post more
 * work, actions that throw, and clearing.
 */
#include "Engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The queue outlives each test, so it is emptied on both sides; leftover actions would hold
// references to locals that are gone.
class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::clear(); }
    void TearDown() override { MainThreadQueue::clear(); }
};

TEST_F(MainThreadQueueTest, PostsFromManyThreadsAllRunInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    // Written only by actions, which run on this thread.
    std::vector<std::vector<int>> ran(kThreads);
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the thread runs.
        posters.emplace_back([t, &ran, &finished] {
            for (int i = 0; i < kPerThread; ++i) MainThreadQueue::post([t, i, &ran] { ran[t].push_back(i); });
            // Counted after the thread's last post, so once all 8 are counted nothing more can
            // arrive.
            ++finished;
        });
    }
    // Drain while the others post, as the frame loop would.
    std::size_t total = 0;
    while (finished.load() < kThreads) total += MainThreadQueue::drain();
    for (auto& p : posters) p.join();
    // Picks up posts that came in after the loop's last drain; together the drains must run 8 ×
    // 2000 = 16000 actions.
    total += MainThreadQueue::drain();

    EXPECT_EQ(total, static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(MainThreadQueue::pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kPerThread)) << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(ran[t][i], i) << "thread " << t;
    }
}

// A drain takes only what was queued when it began, so an action that keeps posting itself cannot
// trap the caller.
TEST_F(MainThreadQueueTest, ActionPostedWhileDrainingWaitsForNextDrain) {
    std::string order;
    MainThreadQueue::post([&] {
        order += "a";
        MainThreadQueue::post([&] { order += "c"; });
    });
    MainThreadQueue::post([&] { order += "b"; });
    EXPECT_EQ(MainThreadQueue::drain(), 2u);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(MainThreadQueue::pending(), 1u);
    EXPECT_EQ(MainThreadQueue::drain(), 1u);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(MainThreadQueue::drain(), 0u);
}

TEST_F(MainThreadQueueTest, ThrowingActionKeepsTheOnesBehindIt) {
    std::string order;
    MainThreadQueue::post([&] { order += "a"; });
    MainThreadQueue::post([&] {
        MainThreadQueue::post([&] { order += "d"; });
        throw std::runtime_error("boom");
    });
    MainThreadQueue::post([&] { order += "b"; });
    MainThreadQueue::post([&] { order += "c"; });
    EXPECT_THROW(MainThreadQueue::drain(), std::runtime_error);
    EXPECT_EQ(order, "a");
    // The thrower is used up and not retried. `b` and `c` keep their place ahead of `d`, which was
    // posted during the drain.
    EXPECT_EQ(MainThreadQueue::pending(), 3u);
    EXPECT_EQ(MainThreadQueue::drain(), 3u);
    EXPECT_EQ(order, "abcd");
}

TEST_F(MainThreadQueueTest, ClearDropsPendingAndEmptyActionsAreIgnored) {
    int runs = 0;
    MainThreadQueue::post([&] { ++runs; });
    MainThreadQueue::post({});
    EXPECT_EQ(MainThreadQueue::pending(), 1u);
    MainThreadQueue::clear();
    EXPECT_EQ(MainThreadQueue::drain(), 0u);
    EXPECT_EQ(runs, 0);
}

}  // namespace engine

/*
 * Drives a TaskQueue with tasks whose completion the test controls. Starting a task adds its name
 * to a journal and stores its completion action; calling that action later lets the queue move on.
 * The journal therefore shows what has started, while count() shows what the queue still holds.
 * Pauses and delays are crossed with step(), at 120 frames to a second of game time. Actions stay
 * stored by name, so a test can call one again after its task has finished or its queue is gone.
 */
#include "Framework/Utility/TaskQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Time.h"
#include "tests/Framework/Utility/StartupFixture.h"

namespace Quorin {
namespace {

using Journal = std::vector<std::string>;

class TaskQueueTest : public test::StartupTest {
protected:
    // A task that notes its start and keeps its completion action for the test to call.
    std::shared_ptr<QueuedTask> task(const std::string& name) {
        // The body runs when the queue starts the task, not here. A second task started under the
        // same name replaces the stored action of the first.
        return std::make_shared<QueuedTask>([this, name](std::function<void()> onComplete) {
            journal.push_back(name);
            completions[name] = std::move(onComplete);
        });
    }
    // at() throws if the task never started, so completing a waiting task fails the test. The
    // action may start the next task, which adds to this map while the call is running; std::map
    // keeps existing entries in place when it grows.
    void complete(const std::string& name) { completions.at(name)(); }

    Journal journal;
    std::map<std::string, std::function<void()>> completions;
};

TEST_F(TaskQueueTest, RunsTasksFirstInFirstOutEachAfterThePreviousCompleted) {
    TaskQueue queue(0);
    queue.enqueue(task("A"));
    EXPECT_EQ(journal, Journal{"A"}) << "an idle queue starts the task inside enqueue";
    queue.enqueue(task("B"));
    queue.enqueue(task("C"));
    // The running task counts too: A runs, B and C wait.
    EXPECT_EQ(queue.count(), 3);
    step(10);
    EXPECT_EQ(journal, Journal{"A"}) << "B waits for A, whatever the time";

    complete("A");
    EXPECT_EQ(journal, (Journal{"A", "B"}));
    EXPECT_EQ(queue.count(), 2);
    complete("B");
    complete("C");
    EXPECT_EQ(journal, (Journal{"A", "B", "C"}));
    EXPECT_EQ(queue.count(), 0);
    EXPECT_FALSE(queue.isRunning());

    // Tasks that complete inside their start chain inside enqueue.
    journal.clear();
    // Completes before its own start has returned and stores nothing in completions.
    auto instant = [this](const std::string& name) {
        return std::make_shared<QueuedTask>([this, name](std::function<void()> onComplete) {
            journal.push_back(name);
            onComplete();
        });
    };
    queue.enqueue(task("D"));
    queue.enqueue(instant("E"));
    queue.enqueue(instant("F"));
    queue.enqueue(task("G"));
    // D held the others back. Its completion starts E, which completes at once and starts F, which
    // does the same for G, all inside this one call.
    complete("D");
    EXPECT_EQ(journal, (Journal{"D", "E", "F", "G"}));
}

TEST_F(TaskQueueTest, PausesBetweenTasksOnGameTime) {
    TaskQueue queue(2);
    queue.enqueue(task("A"));
    queue.enqueue(task("B"));
    step(5);
    // The 2 s pause, 240 frames, counts from this completion and not from the enqueue five frames
    // earlier.
    complete("A");
    EXPECT_EQ(queue.count(), 1);
    step(239);  // 1.99 s
    EXPECT_EQ(journal, Journal{"A"});
    // This makes 241 frames, one past the pause, so the check does not hang on rounding at frame
    // 240 itself.
    step(2);
    EXPECT_EQ(journal, (Journal{"A", "B"}));

    // At time scale 0 the pause stands still; a task queued meanwhile waits for the pause too.
    complete("B");
    engine::Time::setTimeScale(0);
    // 600 frames would be 5 s at normal scale, well over the pause, yet none of it counts: the
    // full 2 s are still to run afterwards.
    step(600);
    queue.enqueue(task("C"));
    EXPECT_EQ(journal, (Journal{"A", "B"}));
    engine::Time::setTimeScale(1);
    step(239);
    EXPECT_EQ(journal, (Journal{"A", "B"}));
    step(2);
    EXPECT_EQ(journal, (Journal{"A", "B", "C"}));
}

TEST_F(TaskQueueTest, OnCompleteRunsOnceWhenAFinishedTaskLeavesTheQueueEmpty) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        TaskQueue queue(delay);
        int done = 0;
        queue.setOnComplete([&] { ++done; });
        step(200);
        EXPECT_EQ(done, 0) << "setting it on an idle queue fires nothing";

        journal.clear();
        queue.enqueue(task("A"));
        queue.enqueue(task("B"));
        // Replaces the first callback, so done ends at 10 and not 11.
        queue.setOnComplete([&] { done += 10; });
        complete("A");
        step(70);
        EXPECT_EQ(done, 0);
        complete("B");
        // 70 frames outlast the longer pause of 0.5 s, or 60 frames. C then starts inside its
        // enqueue, and complete("C") calls the action of this round's task.
        step(70);
        EXPECT_EQ(done, 10);

        queue.enqueue(task("C"));
        complete("C");
        step(70);
        EXPECT_EQ(done, 10) << "cleared after it ran";
    }
}

// A completion action advances the queue once, for its own task: a second call, a call after the
// task was removed or cleared while running, or one after the queue is gone, loses no task.
TEST_F(TaskQueueTest, CompletionActionsCannotSkipOrLoseTasks) {
    {
        TaskQueue queue(0);
        queue.enqueue(task("A"));
        queue.enqueue(task("B"));
        queue.enqueue(task("C"));
        std::function<void()> first = completions.at("A");
        first();
        // B is running now. If this call advanced the queue again, B would be dropped and C
        // started early.
        first();
        EXPECT_EQ(journal, (Journal{"A", "B"}));
        EXPECT_EQ(queue.count(), 2) << "the second call removed nothing";

        // A null task matches nothing: B and C still run below.
        queue.remove(nullptr);
        std::shared_ptr<QueuedTask> d = task("D");
        queue.enqueue(d);
        queue.remove(d);
        complete("B");
        complete("C");
        EXPECT_EQ(journal, (Journal{"A", "B", "C"})) << "a removed waiting task never starts";
    }
    {
        journal.clear();
        TaskQueue queue(0);
        std::shared_ptr<QueuedTask> a = task("A");
        queue.enqueue(a);
        queue.enqueue(task("B"));
        // Removing the running task takes it out of the count but does not start B, which still
        // waits for A's completion action.
        queue.remove(a);
        EXPECT_EQ(queue.count(), 1);
        complete("A");
        EXPECT_EQ(journal, (Journal{"A", "B"})) << "the running task's completion starts the waiting one";

        queue.clear();
        int done = 0;
        queue.setOnComplete([&] { ++done; });
        queue.enqueue(task("C"));
        EXPECT_EQ(journal, (Journal{"A", "B"})) << "B still runs: C waits for it";
        complete("B");
        EXPECT_EQ(journal, (Journal{"A", "B", "C"}));
        complete("C");
        EXPECT_EQ(done, 1);
    }
    {
        journal.clear();
        auto queue = std::make_unique<TaskQueue>(1);
        queue->enqueue(task("A"));
        queue->enqueue(task("B"));
        complete("A");
        // Destroys the queue during the 1 s pause between A and B. Neither the pending pause nor
        // the late call below may start B.
        queue.reset();
        step(240);
        complete("A");
        EXPECT_EQ(journal, Journal{"A"});
    }
}

TEST_F(TaskQueueTest, DelayedTaskCompletesAfterItsDelay) {
    TaskQueue queue(0);
    bool bodyRan = false;
    queue.enqueue(std::make_shared<DelayedQueuedTask>(
        [&](std::function<void()> onComplete) {
            bodyRan = true;
            onComplete();  // does nothing: the delay decides
        },
        1.0f));
    queue.enqueue(task("B"));
    EXPECT_TRUE(bodyRan);
    // The 1 s delay is 120 frames: B still waits after 119 and has started after 121.
    step(119);
    EXPECT_TRUE(journal.empty());
    step(2);
    EXPECT_EQ(journal, Journal{"B"});

    // Without a body, and without an initializer: finished at once.
    engine::SceneObject::destroy(runner->owner());
    step();
    ASSERT_EQ(InitScript::instance(), nullptr);
    // B has been running since the delay ended and must finish first, or the tasks queued next
    // would only wait behind it.
    complete("B");
    queue.enqueue(std::make_shared<DelayedQueuedTask>(nullptr, 5.0f));
    queue.enqueue(task("C"));
    EXPECT_EQ(journal, (Journal{"B", "C"}));
}

}  // namespace
}  // namespace Quorin

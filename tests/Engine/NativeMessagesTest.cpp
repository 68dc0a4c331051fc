/*
 * Checks the two ways a text message reaches a MessageReceiver: send() queues it from whichever
 * thread calls and the next Runtime::step hands it over, while deliver() acts at once and returns
 * whether a receiver took it. Objects are addressed by name.
 */
#include "Engine/NativeMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Engine/Component.h"
#include "Engine/MainThreadQueue.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "tests/Engine/LogCapture.h"

namespace engine {

namespace {

class Receiver final : public Component, public MessageReceiver {
public:
    std::vector<std::string> got;
    bool receiveMessage(const std::string& operation, const std::string& text) override {
        // Returning false marks the operation as unknown, which makes deliver() fail.
        if (operation != "onDone") return false;
        got.push_back(text);
        return true;
    }
};

struct NativeMessagesTest : ::testing::Test {
    // The queue is shared by the whole process, so messages left by one test would otherwise reach
    // the next.
    void SetUp() override { MainThreadQueue::clear(); }
    void TearDown() override { MainThreadQueue::clear(); }
};

}  // namespace

TEST_F(NativeMessagesTest, SentFromAnyThreadArriveOnTheMainThreadInOrder) {
    Handle<SceneObject> root = SceneObject::create("Root");
    auto* receiver = SceneObject::create("Callback", root.get())->addComponent<Receiver>();
    root->markPersistent();
    std::thread sender([] {
        for (int i = 0; i < 3; ++i) NativeMessages::send("Callback", "onDone", std::to_string(i));
    });
    // Joining first ensures that all three messages are queued before the checks and the single
    // step below.
    sender.join();
    EXPECT_TRUE(receiver->got.empty());  // nothing is delivered on the sending thread
    Runtime::step(1.0 / 60);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(NativeMessagesTest, UnknownObjectOrOperationIsReportedAndDropped) {
    test::LogCapture log(false);
    auto* receiver = SceneObject::create("Callback")->addComponent<Receiver>();
    EXPECT_FALSE(NativeMessages::deliver("Nobody", "onDone", "x"));
    EXPECT_FALSE(NativeMessages::deliver("Callback", "onOther", "x"));
    // An inactive object refuses even a known operation; each of the three failed deliveries logs
    // one line.
    SceneObject::findRoot("Callback")->setActive(false);
    EXPECT_FALSE(NativeMessages::deliver("Callback", "onDone", "x"));
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace engine

#include "Meta/PopupQueueMeta.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "tests/Framework/Utility/StartupFixture.h"

namespace Quorin {
namespace {

using Journal = std::vector<std::string>;

class PopupQueueMetaTest : public test::StartupTest {};

// The component created last is the instance, each with a queue of its own; a completion that
// arrives after the scene (and its queue) is gone starts nothing.
TEST_F(PopupQueueMetaTest, LastCreatedOwnsAFreshQueueThatOutlivesNoScene) {
    Journal journal;
    std::vector<std::function<void()>> completions;
    auto task = [&](const std::string& name) {
        return std::make_shared<QueuedTask>([&journal, &completions, name](std::function<void()> onComplete) {
            journal.push_back(name);
            completions.push_back(std::move(onComplete));
        });
    };

    auto* first = engine::SceneObject::create("QueueA")->addComponent<PopupQueueMeta>();
    EXPECT_EQ(PopupQueueMeta::instance(), first);
    first->addToQueue(task("A1"));
    first->addToQueue(task("A2"));

    engine::Handle<engine::SceneObject> templ = engine::SceneObject::createTemplate("QueueTemplate");
    templ->addComponent<PopupQueueMeta>();
    auto* second = engine::SceneObject::instantiate(*templ->getComponent<PopupQueueMeta>());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PopupQueueMeta::instance(), second);
    EXPECT_EQ(second->popupQueue().count(), 0);
    EXPECT_EQ(second->popupQueue().delayBetweenTasks(), 0);
    int done = 0;
    second->setOnComplete([&] { ++done; });
    second->addToQueue(task("B1"));
    EXPECT_EQ(journal, (Journal{"A1", "B1"}));
    completions[1]();
    EXPECT_EQ(done, 1);

    // The scene goes; A1's popup closes afterwards.
    engine::SceneManager::registerScene("PopupQueueMetaTest.Next", [] {});
    engine::SceneManager::load("PopupQueueMetaTest.Next");
    step();
    EXPECT_EQ(PopupQueueMeta::instance(), nullptr);
    completions[0]();
    EXPECT_EQ(journal, (Journal{"A1", "B1"}));
}

}  // namespace
}  // namespace Quorin

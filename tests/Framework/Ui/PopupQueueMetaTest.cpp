#include "Framework/Ui/PopupQueueMeta.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupSetting.h"
#include "tests/Framework/Ui/PopupFixture.h"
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

class PopupQueueHubTest : public test::HubTest {};

// Each task opens a popup and completes when it has closed: the second popup opens in the frame
// the first one finished closing, and onComplete runs when the last one has.
TEST_F(PopupQueueHubTest, QueuedPopupsOpenOneAfterTheOtherAsEachCloses) {
    auto* queue = engine::SceneObject::create("PopupQueue")->addComponent<PopupQueueMeta>();
    Popup* setting = nullptr;
    Popup* quest = nullptr;
    CanvasGlobal* theHub = hub;
    queue->addToQueue(std::make_shared<QueuedTask>([theHub, &setting](std::function<void()> onComplete) {
        setting = theHub->openPopupInternal<PopupSetting>();
        setting->setOnClosedListener(std::move(onComplete));
    }));
    queue->addToQueue(std::make_shared<QueuedTask>([theHub, &quest](std::function<void()> onComplete) {
        quest = theHub->openPopupInternal<PopupQuest>();
        quest->setOnClosedListener(std::move(onComplete));
    }));
    int done = 0;
    queue->setOnComplete([&] { ++done; });
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(quest, nullptr);
    step(30);
    EXPECT_EQ(quest, nullptr) << "waits for the first popup, whatever the time";

    setting->Close();
    EXPECT_EQ(quest, nullptr);
    step();
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->owner()->activeSelf());
    EXPECT_EQ(done, 0);
    quest->Close();
    step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(queue->popupQueue().count(), 0);
}

}  // namespace
}  // namespace Quorin

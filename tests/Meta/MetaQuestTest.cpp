/*
 * Checks the notification count of MetaQuest, its shine effect, the red dot it feeds and the
 * moments when it refreshes by itself. Quest progress goes through QuestManager and the date
 * through the engine clock, and the button adds up ready quests and reached, unclaimed milestones.
 * The first test refreshes by hand to check the sum, while the last one leaves refreshing to a new
 * frame, the step event or the closing of the quest popup.
 */
#include "Meta/MetaQuest.h"

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/NotificationNode.h"
#include "Helper/QuestManager.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupTemplates.h"
#include "tests/Helper/QuestTestSupport.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;

class MetaQuestTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        engine::Handle<engine::SceneObject> obj = engine::SceneObject::create("QuestButton");
        shine = engine::SceneObject::create("Shine", obj.get());
        // Starts hidden, so the later check for a visible shine proves that the button switched it
        // on.
        shine->setActive(false);
        button = obj->addComponent<MetaQuest>();
        button->fxShine = shine;
        // Sits on the same object as the button, from which the node gets its state.
        node = obj->addComponent<NotificationNode>();
    }
    void TearDown() override {
        // The engine's reset runs no handler: the button must leave the bus first.
        if (button) engine::SceneObject::destroy(button->owner());
        // Gives the engine a frame to carry out the destruction before the base class resets
        // everything.
        step();
        QuestTest::TearDown();
    }
    // A hundred steps at once is enough to make each quest used here ready in a single call.
    static void ready(Id id) { QuestManager::countStepForQuest(id, 100); }
    static void claimed(Id id) {
        ready(id);
        // A claim that is refused comes back empty, so a helper call that changed nothing is
        // reported here and not as a wrong count later.
        ASSERT_TRUE(QuestManager::setQuestRewardClaimed(id).has_value());
    }

    engine::Handle<MetaQuest> button;
    NotificationNode* node = nullptr;
    engine::Handle<engine::SceneObject> shine;
};

TEST_F(MetaQuestTest, CountsReadyQuestsAndReachedMilestonesOfTheCurrentPeriod) {
    ready(Id::QdLogin);
    ready(Id::QdPlayStage1);
    claimed(Id::QdPlayStage2);
    claimed(Id::QdWinStage1);
    claimed(Id::QdWinStage2);
    button->refreshNotification();
    EXPECT_EQ(button->notificationCount(), 4) << "2 ready + daily milestones 0 (2) and 1 (5)";
    EXPECT_TRUE(shine->activeSelf());

    // A claimed milestone has nothing left to collect and drops out of the count: 4 becomes 3.
    QuestManager::setClaimedMilestone(TimedCycle::Daily, 0);
    button->refreshNotification();
    EXPECT_EQ(button->notificationCount(), 3);

    // Weekly quests feed the weekly milestones only.
    for (Id id : {Id::QwWinStage3, Id::QwWinStage7, Id::QwWinStage10, Id::QwPlayDungeon5}) claimed(id);
    ready(Id::QwBlackMarket5);
    button->refreshNotification();
    EXPECT_EQ(button->notificationCount(), 3 + 1 + 1) << "one more ready, weekly milestone 0 (5)";

    engine::Clock::advance(12 * 3600 + 1);  // the next day: daily quests and milestones start over
    button->refreshNotification();
    // Both daily parts are gone; what is left is the ready weekly quest and the open weekly
    // milestone.
    EXPECT_EQ(button->notificationCount(), 2);
    engine::Clock::advance(5 * 24 * 3600);  // the next week
    button->refreshNotification();
    EXPECT_EQ(button->notificationCount(), 0);
    EXPECT_FALSE(button->hasNotification());
    EXPECT_FALSE(shine->activeSelf());
}

TEST_F(MetaQuestTest, ProvidesTheQuestButtonsRedDot) {
    ready(Id::QdLogin);
    // The refresh is called on the node and not on the button, so the dot has to come from asking
    // the button.
    node->refreshNotification();
    EXPECT_TRUE(node->hasNotification());
    EXPECT_TRUE(button->isNotificationEnabled());
}

TEST_F(MetaQuestTest, RefreshesAFrameAfterCreationOnStepRecordsAndWhenItsScreenCloses) {
    // Weekly quests: too few for a weekly milestone, so the count is the ready quests.
    ready(Id::QwBlackMarket5);
    // The quest was ready before the first frame, yet nothing has been counted so far; the first
    // step does it.
    EXPECT_EQ(button->notificationCount(), 0);
    step();
    EXPECT_EQ(button->notificationCount(), 1);

    ready(Id::QwWinStage3);
    EventBus::TriggerEvent(OnQuestStepCounted{});
    EXPECT_EQ(button->notificationCount(), 2);

    button->owner()->setActive(false);
    // Becomes the third ready quest while the button is inactive, so the event that follows must
    // leave the count at 2.
    ready(Id::QwWinStage7);
    EventBus::TriggerEvent(OnQuestStepCounted{});
    EXPECT_EQ(button->notificationCount(), 2) << "not while disabled";
    button->owner()->setActive(true);

    PopupTemplates::registerAll();
    // Opening the quest screen needs a CanvasGlobal, which this fixture does not create by itself.
    engine::SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
    ASSERT_NE(CanvasGlobal::instance(), nullptr);
    button->onClick();
    auto* popup = CanvasGlobal::instance()->popupCache().at("Quorin::PopupQuest")->getComponent<PopupQuest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->owner()->activeSelf());
    popup->Close();
    // After the closing has run its frames the count takes in the quest made ready while the
    // button was off: three weekly quests in all.
    step(2);
    EXPECT_EQ(button->notificationCount(), 3);
}

}  // namespace
}  // namespace Quorin::test

/*
 * Steps a countdown component frame by frame and compares the label text, the number of getter
 * calls and the count of running routines. The fixture's getter reads `left` and counts its calls
 * in `asked`, so a second counted down by the component can be told apart from a fresh read. A
 * test changes `left` first and then causes a read: by letting the count run out, by onRefocus, by
 * an application focus or pause notice, or by another setData.
 */
#include "Framework/Ui/UiCountdownBehaviour.h"

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Framework/Utility/StringUtility.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Text;

constexpr int kSecond = 120;  // frames

class UiCountdownBehaviourTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::create("countdown");
        label = SceneObject::create("label", obj.get())->addComponent<Text>();
        countdown = obj->addComponent<UiCountdownBehaviour>();
        countdown->textCountdown = label;
    }
    // Seconds left as the owner's store would compute them.
    RcGetter<std::int64_t> getter() {
        // The lambda captures the fixture, so a later change to `left` is seen at the next read
        // without passing a new getter.
        return [this] {
            ++asked;
            return left;
        };
    }
    // Repeats the format string that the tests hand to setData; the two have to change together.
    static std::string shown(std::int64_t s) { return StringUtility::FormatString("Ends in {0}", StringUtility::formatTimer(s)); }
    std::size_t running() const { return engine::RoutineScheduler::runningCount(countdown); }

    Handle<SceneObject> obj;
    Text* label = nullptr;
    UiCountdownBehaviour* countdown = nullptr;
    std::int64_t left = 0;
    int asked = 0;
};

TEST_F(UiCountdownBehaviourTest, TicksEverySecondThenAsksAgainAtTheEnd) {
    left = 3;
    countdown->setData("Ends in {0}", getter());
    EXPECT_EQ(label->text, shown(3));
    std::vector<std::string> seen{label->text};
    for (int i = 0; i < 3; ++i) {
        step(kSecond);
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{shown(3), shown(2), shown(1), shown(0)}));
    // Three ticks used one read: the seconds between are counted without the getter.
    EXPECT_EQ(asked, 1);

    left = 2;  // the next period
    // Zero stays on the label for one second. The step after it asks again, and the answer 2
    // starts a new count.
    step(kSecond);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(label->text, shown(2));

    left = 0;
    // From 2 the label shows 1, then 0; the third second asks again, gets 0, and that ends the
    // routine.
    step(3 * kSecond);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(label->text, shown(0));
    EXPECT_EQ(running(), 0u);  // stopped for good
    step(3 * kSecond);
    EXPECT_EQ(asked, 3);
}

TEST_F(UiCountdownBehaviourTest, ZeroAtTheStartShowsTheEndedLookAndRunsNothing) {
    SceneObject* running = SceneObject::create("running", obj.get()).get();
    Text* runningLabel = SceneObject::create("label", running)->addComponent<Text>();
    SceneObject* ended = SceneObject::create("ended", obj.get()).get();
    auto* node = obj->addComponent<ItemNodeText>();
    node->itemPositive = running;
    node->itemNegative = ended;
    countdown->hasTwoStatus = true;
    countdown->nodeCountdown = node;

    left = 0;
    countdown->setData("Ends in {0}", getter());
    EXPECT_FALSE(running->activeSelf());
    EXPECT_TRUE(ended->activeSelf());
    EXPECT_EQ(runningLabel->text, "");  // hidden: keeps its text
    // `this->` is needed because the local pointer `running` hides the fixture's method.
    EXPECT_EQ(this->running(), 0u);

    left = 65;
    countdown->onRefocus();
    EXPECT_TRUE(running->activeSelf());
    EXPECT_FALSE(ended->activeSelf());
    EXPECT_EQ(runningLabel->text, shown(65));
}

TEST_F(UiCountdownBehaviourTest, ReturningToTheAppRestartsFromTheGetter) {
    left = 3600;
    countdown->setData("Ends in {0}", getter());
    step(2 * kSecond);
    EXPECT_EQ(label->text, shown(3598));

    // Ten minutes in the background: routines did not run.
    engine::Application::notifyFocus(false);
    engine::Application::notifyPause(true);
    // Leaving the application reads nothing; the returns below do.
    EXPECT_EQ(asked, 1);
    left = 3000;
    engine::Application::notifyPause(false);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(label->text, shown(3000));
    engine::Application::notifyFocus(true);  // both reported: restarted twice, still one count
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(running(), 1u);
    step(kSecond);
    EXPECT_EQ(label->text, shown(2999));
}

TEST_F(UiCountdownBehaviourTest, DeactivationStopsItAndReactivationDoesNotRestart) {
    left = 10;
    countdown->setData("Ends in {0}", getter());
    step(kSecond);
    obj->setActive(false);
    obj->setActive(true);
    step(3 * kSecond);
    // 10 less the one second before hiding; the three seconds after reactivation take nothing off.
    EXPECT_EQ(label->text, shown(9));
    EXPECT_EQ(running(), 0u);

    obj->setActive(false);
    left = 7;
    countdown->setData("Ends in {0}", getter());  // hidden: shows the value, counts nothing
    EXPECT_EQ(label->text, shown(7));
    EXPECT_EQ(running(), 0u);
}

}  // namespace
}  // namespace Quorin

/*
 * Checks the timed reward widget inside PopupCumulativeReward against a clock the tests move by
 * hand. The fixture pins the time, opens the popup through the hub and hands back the widget. The
 * tests then compare its text, button and payout with QuickRewardCalculator and
 * TimedRewardManager. One case needs no popup and checks only the time arithmetic, and the last
 * covers the entrance object and the way on to PopupQuickReward.
 */
#include "Popup/UiTimedCumulativeReward.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Helper/QuickRewardCalculator.h"
#include "Meta/MetaCumulativeReward.h"
#include "Popup/PopupCumulativeReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupQuickReward.h"
#include "tests/Popup/RewardPopupFixture.h"

namespace Quorin::test {
namespace {

class UiTimedCumulativeRewardTest : public RewardPopupTest {
protected:
    void SetUp() override {
        // Pinned before the base SetUp so that whatever it starts already reads this time;
        // TearDown undoes the two in reverse order.
        engine::Clock::set(*engine::DateTime::make(2026, 3, 10, 8));
        RewardPopupTest::SetUp();
    }
    void TearDown() override {
        RewardPopupTest::TearDown();
        engine::Clock::useSystemTime();
    }
    // Returns null when the popup did not show, so callers can assert on it.
    UiTimedCumulativeReward* open() {
        hub->showPopupCumulativeReward();
        auto* popup = hub->shownPopup<PopupCumulativeReward>();
        return popup ? popup->owner()->getComponentInChildren<UiTimedCumulativeReward>() : nullptr;
    }
};

TEST_F(UiTimedCumulativeRewardTest, ThePiledUpTimeIsWholeStepsAndThePartWaited) {
    const struct {
        int available;
        std::int64_t toNext, seconds;
    } cases[] = {{3, 600, 3000}, {0, 900, 0}, {0, 1, 899}, {64, 900, 57600}};
    for (const auto& c : cases)
        EXPECT_EQ(UiTimedCumulativeReward::accumulatedSeconds(c.available, c.toNext), c.seconds) << c.available;
}

TEST_F(UiTimedCumulativeRewardTest, TheWidgetCountsOnTheClockAndTakesWhatIsThereOnce) {
    UiTimedCumulativeReward* widget = open();
    ASSERT_NE(widget, nullptr);
    step();
    EXPECT_FALSE(widget->buttonGet->interactable());
    EXPECT_EQ(widget->textTime->text, "00:00:00");
    // 3000 seconds shows as 00:50:00, but the gold counts the three whole steps only.
    engine::Clock::advance(3 * 900 + 300);
    stepSeconds(1);
    EXPECT_EQ(widget->textTime->text, "00:50:00");
    EXPECT_TRUE(widget->buttonGet->interactable());
    const Pair<int, int> piled = QuickRewardCalculator::getCurrentReward();
    EXPECT_EQ(piled.value1, QuickRewardCalculator::getCurrentReward(StageProgress::reachedIndex(), 3).value1);
    EXPECT_EQ(widget->textRewardGold->text, std::to_string(piled.value1));

    // Starting from zero makes the balance equal the payout exactly.
    GoldCurrency::setValue(0, true);
    widget->onClickButtonGet();
    EXPECT_EQ(GoldCurrency::value(), piled.value1);
    EXPECT_FALSE(widget->buttonGet->interactable());
    widget->onClickButtonGet();  // a second tap, or one after the clock is set back, takes nothing
    engine::Clock::advance(-2 * 3600);
    widget->refreshCumulative();
    widget->onClickButtonGet();
    EXPECT_EQ(GoldCurrency::value(), piled.value1);
    // Set forward a year, it piles up no more than the 16-hour cap.
    engine::Clock::advance(365.0 * 86400);
    widget->refreshCumulative();
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(TimedRewardId::CumulativeReward, false).availableCount,
              QuickRewardCalculator::kMaxSteps);
    EXPECT_EQ(widget->textTime->text, "16:00:00");
}

TEST_F(UiTimedCumulativeRewardTest, TheEntranceOpensFromTheThirdStage) {
    // The reached index counts from zero, so 2 is the third stage.
    for (int reached : {0, 1, 2, 3}) {
        SCOPED_TRACE(reached);
        StageProgress::setReached(reached);
        SceneObject* o = SceneObject::create("Entrance").get();
        o->addComponent<MetaCumulativeReward>();
        EXPECT_EQ(o->activeSelf(), reached >= 2);
        SceneObject::destroy(o);
    }
    UiTimedCumulativeReward* widget = open();
    widget->onClickButtonQuickReward();
    EXPECT_TRUE(hub->isAlreadyShown<PopupQuickReward>());
}

}  // namespace
}  // namespace Quorin::test

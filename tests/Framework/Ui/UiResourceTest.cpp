/*
 * Checks resource counters against the stores whose amounts they show: shortening, the moment a
 * label is redrawn, which counter is the current instance, and what notices and clicks do.
 * Changing an amount and drawing it are separate steps, so many checks first expect the old text
 * and then ask for a refresh. A refresh goes from the store to the enabled counters of that kind,
 * and each writes its own label. One typed test runs the same sequence for ten pairs of counter
 * and store; the free ad ticket and stamina counters have further tests of their own.
 */
#include "Framework/Ui/UiResource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Ui/UiResourceCoin.h"
#include "Framework/Ui/UiResourceCrystal.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Framework/Ui/UiResourceFreeAdTicket.h"
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"
#include "Framework/Ui/UiResourceGoldenKey.h"
#include "Framework/Ui/UiResourceMagicRune.h"
#include "Framework/Ui/UiResourceSoulDungeonTicket.h"
#include "Framework/Ui/UiResourceStamina.h"
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"
#include "Framework/Ui/UiResourceTimeRune.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Helper/CurrencyStore.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"
#include "Engine/Clock.h"
#include "Framework/Utility/DateUtility.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupTemplates.h"
#include "tests/Framework/Ui/CounterFixture.h"

namespace Quorin::test {
namespace {

using engine::SceneObject;

TEST_F(CounterTest, AmountsAreShortenedFromTheThreshold) {
    struct Case {
        int threshold;
        int amount;
        const char* text;
    };
    // Amounts are cut, not rounded: 1999 gives 1K and 12500 gives 12K. The threshold itself is
    // already shortened, 9999 under a threshold of 10000 is written in full, and so is a negative
    // amount of any size tried here.
    const Case cases[] = {
        {1000, 0, "0"},     {1000, 999, "999"},      {1000, 1000, "1K"},       {1000, 1999, "1K"},
        {1000, -5000, "-5000"}, {10000, 9999, "9999"}, {10000, 12500, "12K"}, {1000, 2500000, "2M"},
    };
    UiResourceCoin* coin = makeCounter<UiResourceCoin>();
    for (const Case& c : cases) {
        coin->shorteningThreshold = c.threshold;
        GoldCurrency::setValue(c.amount, false);
        coin->refresh();
        EXPECT_EQ(shown(coin), c.text) << c.amount << " from " << c.threshold;
    }
    // Without a label a refresh draws nothing and fails nothing.
    coin->textValue = nullptr;
    coin->refresh();
}

// A typed test receives one type per run, so the counter and its store travel together in this
// pair. A new kind needs one more entry in the list below.
template <typename C, typename S>
struct KindOf {
    using Counter = C;
    using Store = S;
};

template <typename K>
class CounterKindTest : public CounterTest {};

using Kinds = ::testing::Types<KindOf<UiResourceCoin, GoldCurrency>, KindOf<UiResourceDiamond, DiamondCurrency>,
                               KindOf<UiResourceCrystal, CrystalCurrency>,
                               KindOf<UiResourceGoldDungeonTicket, GoldDungeonTicketCurrency>,
                               KindOf<UiResourceSoulDungeonTicket, SoulDungeonTicketCurrency>,
                               KindOf<UiResourceTimeDungeonTicket, TimeDungeonTicketCurrency>,
                               KindOf<UiResourceGoldenKey, GoldenKeyCurrency>,
                               KindOf<UiResourceMagicRune, MagicRuneCurrency>,
                               KindOf<UiResourceTimeRune, TimeRuneCurrency>,
                               KindOf<UiResourceFreeAdTicket, FreeAdTicketCurrency>>;
TYPED_TEST_SUITE(CounterKindTest, Kinds);

// The fixture's base depends on the type parameter, so its members are reached through `this->`,
// and makeCounter also needs the `template` keyword to parse.
TYPED_TEST(CounterKindTest, EveryCounterOfTheKindFollowsItsStoreWhenAsked) {
    using Counter = typename TypeParam::Counter;
    using Store = typename TypeParam::Store;
    // Set before a counter exists, so the 7 below can only come from the draw on enabling.
    Store::setValue(7, true);
    Counter* first = this->template makeCounter<Counter>("first");
    EXPECT_EQ(this->shown(first), "7");  // drawn when enabled
    Counter* second = this->template makeCounter<Counter>("second");
    EXPECT_EQ(Counter::instance(), second);

    // The last argument decides whether the counters redraw. The store now holds 7 + 5 = 12 while
    // both labels still say 7.
    Store::update(5, true, false);  // changed without a refresh: both keep the old amount
    EXPECT_EQ(this->shown(first), "7");
    EXPECT_EQ(this->shown(second), "7");
    Counter* late = this->template makeCounter<Counter>("late");  // enabled after the change
    EXPECT_EQ(this->shown(late), "12");

    // Adding 0 leaves 12 in place and serves as a plain refresh request.
    Store::update(0, true, true);
    EXPECT_EQ(this->shown(first), "12");
    EXPECT_EQ(this->shown(second), "12");

    // Hidden counters leave the list; the one enabled before them is the instance again.
    late->owner()->setActive(false);
    // With the two later counters hidden, the instance falls back to the first.
    second->owner()->setActive(false);
    EXPECT_EQ(Counter::instance(), first);
    Store::update(1, true, true);
    EXPECT_EQ(this->shown(first), "13");
    // Hidden when the amount went to 13, so it keeps the 12 it drew last.
    EXPECT_EQ(this->shown(second), "12");
    // Spending exactly the whole amount is allowed, and it redraws without a separate refresh.
    EXPECT_TRUE(Store::tryToConsume(13));
    EXPECT_EQ(this->shown(first), "0");

    // Gone at the end of a frame: a refresh of the kind still works and draws nobody.
    SceneObject::destroy(first->owner());
    // Destruction takes effect when the frame ends, so the instance is checked after a step.
    this->step();
    EXPECT_EQ(Counter::instance(), nullptr);
    Store::update(3, true, true);
}

TEST_F(CounterTest, FreeAdTicketCounterSwitchesItsDot) {
    UiResourceFreeAdTicket* tickets = makeCounter<UiResourceFreeAdTicket>();
    tickets->setRedNoticeActive(true);  // no dot: nothing to switch
    tickets->redNotice = SceneObject::create("dot", tickets->owner());
    tickets->setRedNoticeActive(false);
    EXPECT_FALSE(tickets->redNotice->activeSelf());
    tickets->setRedNoticeActive(true);
    EXPECT_TRUE(tickets->redNotice->activeSelf());
}

TEST_F(CounterTest, FreeAdTicketNoticeFollowsTheTicketsOnOffer) {
    // A fixed clock keeps `today` the same for the whole table.
    engine::Clock::set({2024, 3, 15, 10, 0, 0});
    TimedRewardManager::lateInit();
    UiResourceFreeAdTicket* tickets = makeCounter<UiResourceFreeAdTicket>();
    EXPECT_TRUE(tickets->isNotificationEnabled());
    const int today = DateUtility::toDateInt(engine::Clock::now());
    DateUtility::setLastOnlineDate(today);
    struct Case {
        const char* name;
        int watchAdTaken;  // of 4 a day
        int halfHourTaken;  // of 1
        int buyGemTaken;   // of 2
        int onlineSeconds;
        bool notice;
    };
    // In these rows a daily offer raises the notice when one ticket is left (3 of 4 ads, 1 of 2
    // diamond purchases), not while all are left or none is. The half-hour ticket raises it from
    // 1800 online seconds, unless already taken.
    const Case cases[] = {
        {"all on offer, early", 0, 0, 0, 0, false},
        {"last watch-ad ticket", 3, 1, 0, 0, true},
        {"watch-ad used up", 4, 1, 0, 0, false},
        {"half hour reached", 4, 0, 0, 1800, true},
        {"half hour not yet", 4, 0, 0, 1799, false},
        {"half hour taken", 4, 1, 0, 5000, false},
        {"last diamond ticket", 4, 1, 1, 0, true},
        {"diamond tickets used up", 4, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty preferences, so counts of the row before do not carry over
        // and the online date has to be written again.
        engine::PrefStore::deleteAll();
        DateUtility::setLastOnlineDate(today);
        DateUtility::setOnlineTimeInDay(c.onlineSeconds);  // game time is 0: the saved total alone counts
        TimedRewardManager::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, c.watchAdTaken);
        TimedRewardManager::countToNextReward(TimedRewardId::FreeAdTicket30Mins, c.halfHourTaken);
        TimedRewardManager::countToNextReward(TimedRewardId::FreeAdTicketBuyGem, c.buyGemTaken);
        // Confirms the row's premise; with another online total the notice check would say nothing
        // about the 1800-second limit.
        ASSERT_EQ(DateUtility::getNowOnlineTimeInDay(), c.onlineSeconds);
        EXPECT_EQ(tickets->hasNotification(), c.notice);
    }
}

TEST_F(CounterTest, StaminaCounterFollowsSpendsAndAskedRefreshes) {
    StaminaStore::init();
    UiResourceStamina* stamina = makeCounter<UiResourceStamina>();
    EXPECT_EQ(shown(stamina), "30");
    // A spend redraws at once: 30 less the stage cost of 3 is 27.
    EXPECT_TRUE(StaminaStore::tryToConsume(StaminaStore::kStageCost, false));
    EXPECT_EQ(shown(stamina), "27");
    StaminaStore::update(5);  // a grant draws nothing by itself
    EXPECT_EQ(shown(stamina), "27");
    StaminaStore::refreshUi();
    // 27 + 5 = 32, so a grant may go past the starting 30.
    EXPECT_EQ(shown(stamina), "32");
}

TEST_F(CounterTest, TicketAndStaminaClicksOpenTheirPopups) {
    UiResourceFreeAdTicket* tickets = makeCounter<UiResourceFreeAdTicket>();
    UiResourceStamina* stamina = makeCounter<UiResourceStamina>();
    tickets->onClick();  // no hub in the scene: nothing opens
    stamina->onClick();
    // The hub is built from a template, so the templates have to be registered before it is
    // loaded.
    PopupTemplates::registerAll();
    auto* hub = SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)))
                    ->getComponent<CanvasGlobal>();
    ASSERT_NE(hub, nullptr);
    // The clicks made before the hub existed were dropped, not kept for later.
    EXPECT_FALSE(hub->isAlreadyShown<PopupFreeAdTicket>());
    tickets->onClick();
    EXPECT_TRUE(hub->isAlreadyShown<PopupFreeAdTicket>());
    EXPECT_FALSE(hub->isAlreadyShown<PopupBuyStamina>());
    stamina->onClick();
    EXPECT_TRUE(hub->isAlreadyShown<PopupBuyStamina>());
}

}  // namespace
}  // namespace Quorin::test

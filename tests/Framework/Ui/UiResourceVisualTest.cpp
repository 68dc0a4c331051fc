/*
 * Follows an amount from the store to the label when the change is animated. In a visual flight
 * the store is changed first without drawing, icons fly to the counter, and the last landing
 * refreshes the counters of that kind before the caller's completion runs. In a silent count no
 * icons are involved and a single label runs up to the stored amount. Time passes only through
 * step(), so each check sits at a chosen moment of the animation, and some tests end it early by
 * destroying the counter or changing the scene.
 */
#include "Framework/Ui/UiResourceVisual.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"
#include "Framework/Ui/UiResourceCoin.h"
#include "Framework/Ui/UiResourceDiamond.h"
#include "Helper/CurrencyStore.h"
#include "tests/Framework/Ui/CounterFixture.h"

namespace Quorin::test {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

constexpr Vector3 kFrom{-200, -300, 0};

class CounterFlightTest : public CounterTest {
protected:
    // Active icons under a counter's pool: flying, or landed and waiting to go back.
    static std::vector<SceneObject*> activeIcons(const UiResourceCoin* c) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : c->itemPooler->owner()->children())
            if (o->activeSelf()) out.push_back(o);
        return out;
    }
};

TEST_F(CounterFlightTest, CountersKeepTheOldAmountUntilTheLastIconLands) {
    GoldCurrency::setValue(500, true);
    UiResourceCoin* lobby = makeCounter<UiResourceCoin>("lobby");
    UiResourceCoin* shop = makeCounter<UiResourceCoin>("shop");
    UiResourceDiamond* diamonds = makeCounter<UiResourceDiamond>("diamonds");
    EXPECT_EQ(shown(lobby), "500");

    // A reward: saved first, drawn when the income has flown in.
    GoldCurrency::update(250, true, false);
    DiamondCurrency::update(4, true, false);
    std::vector<std::string> atCompletion;
    // The callback records both labels as they are when it runs; reading them after the step could
    // not show whether the drawing came first.
    UiResourceCoin::instance()->tweenValueVisually(kFrom, nullptr, [&] { atCompletion = {shown(lobby), shown(shop)}; });
    step();
    std::vector<SceneObject*> icons = activeIcons(shop);
    ASSERT_EQ(icons.size(), 15u);  // the default burst, into the counter enabled last
    EXPECT_TRUE(activeIcons(lobby).empty());
    for (SceneObject* i : icons) EXPECT_EQ(i->position(), kFrom);

    // The checks at 1.48 s and about 1.51 s bracket the landing of the last icon. A change to the
    // default burst's count, interval or duration moves this moment.
    step(frames(1.48));
    EXPECT_EQ(shown(lobby), "500");
    EXPECT_EQ(shown(shop), "500");
    EXPECT_TRUE(atCompletion.empty());
    step(frames(0.03));
    EXPECT_EQ(atCompletion, (std::vector<std::string>{"750", "750"}));  // drawn before the caller's completion
    for (SceneObject* i : icons) EXPECT_EQ(i->position(), (Vector3{300, 400, 0}));
    EXPECT_EQ(shown(diamonds), "0");  // another kind is not touched
    EXPECT_EQ(GoldCurrency::value(), 750);
    // Landed icons stay active at the target for a moment; within another 0.1 s they are back in
    // the pool.
    step(frames(0.1));
    EXPECT_TRUE(activeIcons(shop).empty());
}

TEST_F(CounterFlightTest, OverlappingFlightsEachRefreshWhenTheyLand) {
    UiResourceCoin* coin = makeCounter<UiResourceCoin>();
    TransitionOption quick;
    quick.spawnCount = 2;
    // Both icons start together and fly for half a second, so this flight overtakes the default
    // one.
    quick.spawnInterval = 0;
    quick.duration = 0.5f;
    GoldCurrency::update(10, true, false);
    coin->tweenValueVisually(kFrom, nullptr, {});
    step(frames(0.5));
    GoldCurrency::update(5, true, false);
    coin->tweenValueVisually(kFrom, &quick, {});
    // The quick flight began at 0.5 s and lands near 1.0 s; this check is at 1.1 s, while the
    // default flight is still on its way until about 1.5 s.
    step(frames(0.6));
    EXPECT_EQ(shown(coin), "15");  // the quick one landed first and drew the amount of the moment
    step(frames(0.5));
    // The later landing redraws from the store too, so it cannot bring back the 10 saved when it
    // started.
    EXPECT_EQ(shown(coin), "15");
}

TEST_F(CounterFlightTest, WithoutAPoolNothingFliesAndNothingIsDrawn) {
    UiResourceCoin* coin = makeCounter<UiResourceCoin>("coin", nullptr, false);
    GoldCurrency::update(40, true, false);
    bool completed = false;
    coin->tweenValueVisually(kFrom, nullptr, [&] { completed = true; });
    step(frames(2));
    // Without a pool the completion is not called at all, so a caller cannot rely on it to
    // continue.
    EXPECT_FALSE(completed);
    EXPECT_EQ(shown(coin), "0");
    GoldCurrency::refreshUi();
    EXPECT_EQ(shown(coin), "40");
}

TEST_F(CounterFlightTest, SceneChangeMidFlightEndsTheFlightQuietly) {
    engine::SceneManager::registerScene("counterLobby", [this] {
        GoldCurrency::update(0, false, false);
        makeCounter<UiResourceCoin>("lobby");
    });
    engine::SceneManager::registerScene("counterBattle", [] {});
    engine::SceneManager::load("counterLobby");
    ASSERT_NE(UiResourceCoin::instance(), nullptr);
    // A handle turns false once its object is destroyed, which a raw pointer could not report
    // after the scene change.
    const Handle<UiResourceCoin> coin(UiResourceCoin::instance());
    GoldCurrency::update(300, true, false);
    bool completed = false;
    coin->tweenValueVisually(kFrom, nullptr, [&] { completed = true; });
    step(frames(0.7));
    engine::SceneManager::load("counterBattle");
    step(frames(2));
    EXPECT_FALSE(coin);
    EXPECT_FALSE(completed);
    EXPECT_EQ(UiResourceCoin::instance(), nullptr);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);
    // The amount was saved before the flight; a counter of the next scene shows it.
    UiResourceCoin* next = makeCounter<UiResourceCoin>("next");
    EXPECT_EQ(shown(next), "300");
}

TEST_F(CounterFlightTest, SilentCountRunsUpToTheAmountAndDiesWithTheCounter) {
    GoldCurrency::setValue(2000, true);
    UiResourceCoin* coin = makeCounter<UiResourceCoin>();
    UiResourceCoin* other = makeCounter<UiResourceCoin>("other");
    int completions = 0;
    // The first argument is the part to count, not the target: the label starts at 2000 - 1500 =
    // 500 and ends at the stored 2000.
    coin->tweenValueSilently(1500, 1.0f, [&] { ++completions; });
    step(2);
    EXPECT_GE(std::stoi(shown(coin)), 500);  // just under way from 500
    EXPECT_LT(std::stoi(shown(coin)), 600);
    step(frames(0.5));
    const std::string midway = shown(coin);
    EXPECT_NE(midway, "500");
    EXPECT_NE(midway, "2K");
    EXPECT_EQ(shown(other), "2K");  // only the counting counter counts
    step(frames(0.6));
    EXPECT_EQ(shown(coin), "2K");
    EXPECT_EQ(completions, 1);

    // Starts from 2000 - 2000 = 0 and is cut off at 0.3 s, so its completion must not raise the
    // count to 2.
    other->tweenValueSilently(2000, 1.0f, [&] { ++completions; });
    step(frames(0.3));
    SceneObject::destroy(other->owner());
    step(frames(1));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::Runtime::handlerErrors(), 0u);

    // A start beyond the int range is held to it (2000 less the lowest int: the highest).
    coin->tweenValueSilently(std::numeric_limits<int>::min(), 0.5f);
    step(2);
    // The start is held near 2147483647, cut to 2B. A wrapped start would be negative and written
    // in full.
    EXPECT_EQ(shown(coin), "2B");
    step(frames(0.5));
    EXPECT_EQ(shown(coin), "2K");
}

}  // namespace
}  // namespace Quorin::test

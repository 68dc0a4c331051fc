/*
 * Presses the speed button and takes the speed boost, over several battles, to check the cycle of
 * speeds and the count of boosts used. MetaGameSpeed and UiButtonSpeedBoost share the scale and
 * the boost count through GameSession, and a temporary store holds the saved values. Each pass
 * builds a new battle, takes the boost with a ticket, tears the battle down and reopens the store,
 * so the count has to survive all of that.
 */
#include "Meta/MetaGameSpeed.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Helper/CurrencyStore.h"
#include "Helper/StoreBindings.h"
#include "Meta/UiButtonSpeedBoost.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class MetaGameSpeedTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        store = std::make_unique<TempPrefStore>();
        // Binding comes after the temporary store is created, so the saved values go there.
        StoreBindings::bind();
    }
    void TearDown() override {
        // The tickets are cleared while the store still exists; after the reset there would be no
        // store left to write to.
        FreeAdTicketCurrency::setValue(0, true);
        store.reset();
        BattleHudTest::TearDown();
    }
    // A battle scene with the speed and boost buttons, past its opening.
    void makeSpeed() {
        makeBattle([this](SceneObject& root) {
            speed = SceneObject::create("Speed", &root)->addComponent<MetaGameSpeed>();
            speed->textSpeed = speed->owner()->addComponent<engine::Text>();
            boost = SceneObject::create("Boost", &root)->addComponent<UiButtonSpeedBoost>();
            // The boost object is kept in a handle, which turns false once the object is
            // destroyed. The raw pointer to the button cannot tell that and must not be used
            // afterwards.
            boostObject = boost->owner();
        });
        stepSeconds(0.5);
    }
    // Returns the speed after each press, so a test can compare a whole cycle with one list.
    std::vector<float> press(int times) {
        std::vector<float> seen;
        for (int i = 0; i < times; ++i) {
            speed->onClick();
            seen.push_back(GameSession::timeScale());
        }
        return seen;
    }
    void endBattle() {
        SceneObject::destroy(battle);
        step();
        // A boosted battle can leave the speed at 3, and the scale outlives the scene, so it goes
        // back to 1 here.
        GameSession::setTimeScale(1);
    }
    // Takes the boost through the offer, paid with a free-ad ticket.
    void watchBoost() {
        // Sets the balance to one ticket for each boost, so every offer can be paid.
        FreeAdTicketCurrency::setValue(1, true);
        boost->onClick();
        EXPECT_TRUE(director->isPaused()) << "the offer pauses the battle";
        auto* offer = hub->shownPopup<PopupGameSpeedBoost>();
        ASSERT_NE(offer, nullptr);
        step();
        // The spaces around the number keep it from matching inside a longer one such as 100.
        EXPECT_NE(offer->textGuide->text.find(" 10 "), std::string::npos) << offer->textGuide->text;
        offer->onClickButtonWatch();
        stepSeconds(0.5);
        EXPECT_EQ(hub->shownPopup<PopupGameSpeedBoost>(), nullptr);
        EXPECT_FALSE(director->isPaused());
    }

    std::unique_ptr<TempPrefStore> store;
    MetaGameSpeed* speed = nullptr;
    UiButtonSpeedBoost* boost = nullptr;
    engine::Handle<SceneObject> boostObject;
};

TEST_F(MetaGameSpeedTest, SpeedCyclesBeforeAndAfterTheTenthBoostAcrossARestart) {
    makeSpeed();
    // Before a boost the step is 0.5 and the top speed 2: from 1 the presses give 1.5 and 2, then
    // wrap to 1, then 1.5 again.
    EXPECT_EQ(press(4), (std::vector<float>{1.5f, 2, 1, 1.5f}));
    EXPECT_EQ(speed->textSpeed->text, "x1.5");
    EXPECT_EQ(speed->textSpeed->colorGradient, speed->x1_5TextColor);
    for (int boostNo = 1; boostNo <= 10; ++boostNo) {
        SCOPED_TRACE(boostNo);
        // The first pass goes on in the battle made above, which has already been through four
        // presses.
        if (boostNo > 1) makeSpeed();
        ASSERT_TRUE(boostObject) << "offered until the tenth boost";
        watchBoost();
        EXPECT_EQ(GameSession::timeScale(), 3) << "the boost's speed at once";
        EXPECT_EQ(speed->textSpeed->text, "x3");
        step();
        EXPECT_FALSE(boostObject) << "the button is gone for the run";
        // With the boost the top is 3 and the step 1. The speed already stands at 3, so the first
        // press wraps to 1.
        EXPECT_EQ(press(3), (std::vector<float>{1, 2, 3}));
        EXPECT_EQ(GameSession::getSpeedBoostAppliedCount(), boostNo);
        endBattle();
        // The next pass has to find its count in the reopened store: on pass 2 the expected 2 is
        // right only if the 1 was kept.
        store->reopen();
    }
    makeSpeed();
    step();
    EXPECT_FALSE(boostObject) << "after the tenth boost the button no longer appears";
    EXPECT_EQ(speed->maxGameSpeed(), 3);
    // This battle starts at speed 1 with the higher top speed already in force and no boost taken,
    // so the cycle begins with 2 instead of 1.5.
    EXPECT_EQ(press(4), (std::vector<float>{2, 3, 1, 2}));
}

TEST_F(MetaGameSpeedTest, ASpeedNotAboveZeroIsRefused) {
    makeSpeed();
    speed->setMaxGameSpeed(2);
    speed->onClick();
    // NaN is in the list because each comparison with it is false, so a guard written as "value <=
    // 0" would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(GameSession::setTimeScale(bad));
        speed->setMaxGameSpeed(bad);
    }
    EXPECT_EQ(GameSession::timeScale(), 1.5f);
    EXPECT_EQ(speed->maxGameSpeed(), 2);
    EXPECT_EQ(speed->speedStep(), 0.5f);
}

}  // namespace
}  // namespace Quorin::test

/*
 * Checks the pause popup inside a running battle: it stops the director's clock, gives it back on
 * leaving, ends the battle on quitting and switches the settings. SetUp builds a battle with an
 * enemy limit and steps to the first round, so there is a moving clock and a countdown to hold.
 * Pausing is judged by the director's state and by times read before and after stepping.
 */
#include "Popup/PopupGamePaused.h"

#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Framework/Utility/SettingsStore.h"
#include "Meta/MetaEnemyLimit.h"
#include "Popup/PopupListEquipment.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class PopupGamePausedTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        // Set before the battle is built. A limit of 2 lets three spawned enemies exceed it.
        stage->enemyLimit = 2;
        makeBattle([this](SceneObject& root) {
            limit = SceneObject::create("Limit", &root)->addComponent<MetaEnemyLimit>();
        });
        stepUntilRound(1);
    }
    // The settings are static and would carry over into later tests. They are put back while the
    // temporary store still exists, since fixture members are destroyed only after TearDown.
    void TearDown() override {
        SettingsStore::setMusicVolume(1);
        SettingsStore::setSoundFxVolume(1);
        SettingsStore::setVibration(true);
        BattleHudTest::TearDown();
    }
    // Does not step, so callers that check the pause step first.
    PopupGamePaused* openPause() {
        hub->showPopupGamePaused();
        return hub->shownPopup<PopupGamePaused>();
    }
    bool pauseShown() const { return hub->shownPopup<PopupGamePaused>() != nullptr; }

    TempPrefStore store;
    MetaEnemyLimit* limit = nullptr;
};

TEST_F(PopupGamePausedTest, EveryOpeningPausesAndEveryWayOutResumes) {
    enum class Way { Continue, Close, BackKey };
    // The back key comes twice in a row to show that the popup can be opened and left the same way
    // again.
    for (Way way : {Way::Continue, Way::Close, Way::BackKey, Way::BackKey}) {
        PopupGamePaused* popup = openPause();
        ASSERT_NE(popup, nullptr);
        step();
        EXPECT_TRUE(director->isPaused());
        const float frozen = director->time();
        stepSeconds(1);
        // Exact equality is meant: a paused clock must not move at all during a full second.
        EXPECT_EQ(director->time(), frozen);
        if (way == Way::Continue) popup->onClickButtonContinue();
        if (way == Way::Close) popup->onClickButtonClose();
        if (way == Way::BackKey) engine::Input::pressBackKey();
        stepSeconds(0.5);
        EXPECT_FALSE(pauseShown());
        EXPECT_FALSE(director->isPaused()) << static_cast<int>(way);
        EXPECT_GT(director->time(), frozen);
    }
}

TEST_F(PopupGamePausedTest, OverAnotherPausingPopupItResumesOnlyWhatItPaused) {
    Popup* choice = hub->showPopupListEquipment();
    director->showPopupWithPausing(choice);
    openPause();
    step();
    // The back key must close only the pause popup on top; the equipment popup below keeps its own
    // hold until it closes.
    engine::Input::pressBackKey();
    stepSeconds(0.5);
    EXPECT_FALSE(pauseShown());
    EXPECT_TRUE(director->isPaused()) << "the other popup still holds the battle";
    choice->Close();
    stepSeconds(0.5);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(PopupGamePausedTest, ThePauseHoldsTheEnemyLimitCountdownAndQuitLoses) {
    // Three enemies against a limit of 2 start the countdown. Four seconds later about 6 remain,
    // so the budget is about 10.
    for (int i = 0; i < 3; ++i) player->spawnEnemy(EnemySpawnStat{EnemyRank::Normal, 1, 1000});
    ASSERT_TRUE(limit->isOverLimit());
    stepSeconds(4);
    const float left = limit->timeLeft();
    EXPECT_NEAR(left, 6, 0.05f);
    PopupGamePaused* popup = openPause();
    // Twenty seconds is far more than the 6 left, so a countdown that kept running would have
    // reached its end.
    stepSeconds(20);
    EXPECT_EQ(limit->timeLeft(), left) << "paused, the budget is not spent";
    popup->onClickButtonQuit();
    stepSeconds(0.5);
    EXPECT_FALSE(pauseShown());
    EXPECT_EQ(director->gameResult(), BattleResult::Lose);
    EXPECT_EQ(director->gamePhase(), BattlePhase::Ended);
    EXPECT_TRUE(director->isPaused()) << "the battle stays paused after its result";
    EXPECT_EQ(limit->timeLeft(), left);
}

TEST_F(PopupGamePausedTest, SwitchesWriteTheSettings) {
    // A volume other than 0 or 1 shows that switching off and on again does not bring back the old
    // value.
    SettingsStore::setMusicVolume(0.4f);
    PopupGamePaused* popup = openPause();
    ASSERT_TRUE(popup->nodeMusic->isPositive());
    popup->onToggleSettingMusic();
    EXPECT_EQ(SettingsStore::music, 0);
    EXPECT_FALSE(popup->nodeMusic->isPositive());
    popup->onToggleSettingMusic();
    EXPECT_EQ(SettingsStore::music, 1) << "on again is full volume, whatever it was";
    popup->onToggleSettingSound();
    EXPECT_EQ(SettingsStore::soundFx, 0);
    popup->onToggleSettingVibration();
    EXPECT_FALSE(SettingsStore::isVibrationEnabled);
    popup->resumeGame();
    stepSeconds(0.5);
    // The reopened popup must take its switches from the settings: music was turned back on, while
    // sound and vibration were left off.
    popup = openPause();
    EXPECT_TRUE(popup->nodeMusic->isPositive());
    EXPECT_FALSE(popup->nodeSound->isPositive());
    EXPECT_FALSE(popup->nodeVibration->isPositive());
}

}  // namespace
}  // namespace Quorin::test

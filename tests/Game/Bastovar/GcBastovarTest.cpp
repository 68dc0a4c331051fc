#include "Game/Bastovar/GcBastovar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Time.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/GameSession.h"
#include "Popup/PopupWaveBonus.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

// Notes every round start with the battle time, and every pause notice.
class BattleListener : public engine::Component,
                       public EventListener<OnNewRoundStart>,
                       public EventListener<OnGameplayPauseEvent> {
public:
    struct Round {
        int roundId;
        float battleTime;
        double engineTime;
    };
    std::vector<Round> rounds;
    std::vector<bool> pauses;

    void OnEvent(OnNewRoundStart) override {
        const GcBastovar* d = GcBastovar::instance();
        rounds.push_back({d->roundId(), d->time(), engine::Time::timeAsDouble()});
    }
    void OnEvent(OnGameplayPauseEvent e) override { pauses.push_back(e.isPause); }

protected:
    void onEnable() override {
        EventListening::StartEventListener<OnNewRoundStart>(this);
        EventListening::StartEventListener<OnGameplayPauseEvent>(this);
    }
    void onDisable() override {
        EventListening::StopEventListener<OnNewRoundStart>(this);
        EventListening::StopEventListener<OnGameplayPauseEvent>(this);
    }
};

class GcBastovarTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        stage->totalRounds = 4;
        stage->roundDuration = 5;
        stage->bossRoundId = 4;
        SceneObject* battle = SceneObject::create("Battle").get();
        director = battle->addComponent<GcBastovar>();
        director->setStageAsset(stage);
        listener = battle->addComponent<BattleListener>();
    }
    void TearDown() override {
        GameSession::setTimeScale(1);
        HubTest::TearDown();
    }
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }

    std::shared_ptr<StageAsset> stage = std::make_shared<StageAsset>();
    GcBastovar* director = nullptr;
    BattleListener* listener = nullptr;
};

class GcBastovarSpeedTest : public GcBastovarTest, public ::testing::WithParamInterface<float> {};

TEST_P(GcBastovarSpeedTest, RoundsStartOnTheBattleClock) {
    const float speed = GetParam();
    {
        EXPECT_EQ(director->roundId(), 0);
        stepSeconds(0.2);  // the opening has set the speed back to 1
        EXPECT_EQ(director->gamePhase(), BattlePhase::Defense);
        GameSession::setTimeScale(speed);
        stepSeconds(60);
        ASSERT_EQ(listener->rounds.size(), 4u) << "no round after the last";
        const float step = speed * static_cast<float>(kFrame);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& r = listener->rounds[i];
            EXPECT_EQ(r.roundId, static_cast<int>(i) + 1);
            // Round k is due roundDuration after round k-1 started, and starts within a step.
            const float due = i == 0 ? 0 : listener->rounds[i - 1].battleTime + 5;
            EXPECT_GT(r.battleTime, due);
            EXPECT_LE(r.battleTime, due + step + 1e-4f);
            if (i > 0) {
                EXPECT_NEAR(r.engineTime - listener->rounds[i - 1].engineTime, 5 / speed, kFrame + 1e-6);
            }
        }
        EXPECT_TRUE(director->isBossRound());
        EXPECT_FLOAT_EQ(director->roundBossStartTime(), listener->rounds[3].battleTime);
    }
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, GcBastovarSpeedTest, ::testing::Values(1.0f, 2.0f, 3.0f));

TEST_F(GcBastovarTest, APopupShownWithPausingHoldsTheBattleUntilItCloses) {
    stepSeconds(1.5);
    ASSERT_EQ(director->roundId(), 1);
    auto* popup = hub->showPopupWaveBonus();
    int closedCalls = 0;
    director->showPopupWithPausing(popup, [&] { ++closedCalls; });
    EXPECT_TRUE(director->isPaused());
    const float held = director->time();
    stepSeconds(30);
    EXPECT_EQ(director->time(), held);
    EXPECT_EQ(director->roundId(), 1);
    popup->Close();
    step(2);
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
    // The step after the pause is one frame, never the pause's length.
    EXPECT_NEAR(director->time() - held, kFrame, 1e-4);

    // A battle that ended while the popup was open stays paused; the callback still runs.
    popup = hub->showPopupWaveBonus();
    director->showPopupWithPausing(popup, [&] { ++closedCalls; });
    director->endGame(BattleResult::Lose);
    popup->Close();
    step(2);
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(closedCalls, 2);
}

}  // namespace
}  // namespace Quorin::test

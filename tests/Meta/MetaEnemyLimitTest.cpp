/*
 * Feeds enemy counts to MetaEnemyLimit and checks its markers, its label and the time budget that
 * ends the battle with a loss. A subclass replaces the count with a number set by the test, and a
 * real GcBastovar supplies the battle clock, the limit of 10 and the result. The budget adds up
 * battle time, so the battle must be running before a test begins.
 */
#include "Meta/MetaEnemyLimit.h"

#include <gtest/gtest.h>

#include <memory>

#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

// The count comes from the test instead of a player's list.
class CountedEnemyLimit : public MetaEnemyLimit {
public:
    int count = 0;
    // Raises the count event after storing the number, so the component reads the new value before
    // set() returns.
    void set(int n) {
        count = n;
        OnEnemyCountUpdatedEvent::trigger();
    }

protected:
    int enemyCount() const override { return count; }
};

class MetaEnemyLimitTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        stage->totalRounds = 50;
        stage->bossRoundId = 50;
        stage->enemyLimit = 10;
        SceneObject* battle = SceneObject::create("Battle").get();
        director = battle->addComponent<GcBastovar>();
        director->setStageAsset(stage);
        SceneObject* o = SceneObject::create("Limit").get();
        o->setActive(false);
        limit = o->addComponent<CountedEnemyLimit>();
        limit->textCount = SceneObject::create("Count", o)->addComponent<engine::Text>();
        for (int i = 0; i < 3; ++i) limit->listMarker.emplace_back(SceneObject::create("Marker", o));
        o->setActive(true);
        // Without these frames the battle clock would still stand and the budget could not run
        // down.
        step(static_cast<int>(1.2 / kFrame));  // the battle clock runs
    }
    void TearDown() override {
        // One test leaves the game at speed 2. The scale belongs to GameSession and not to the
        // scene, so it is put back here for the next test.
        GameSession::setTimeScale(1);
        HubTest::TearDown();
    }
    // Adding 0.5 rounds to the nearest frame; a quotient that lands just under a whole number
    // would otherwise lose one.
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }
    bool markerOn(int i) const { return limit->listMarker[static_cast<std::size_t>(i)]->activeSelf(); }

    std::shared_ptr<StageAsset> stage = std::make_shared<StageAsset>();
    GcBastovar* director = nullptr;
    CountedEnemyLimit* limit = nullptr;
};

TEST_F(MetaEnemyLimitTest, MarkersFollowTheShareOfTheLimit) {
    struct Case {
        int count;
        int marker;
    };
    // With a limit of 10 the marker changes between 2 and 3 and again between 6 and 7, so a share
    // of 0.3, still under a third, already lights the second marker.
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{6, 1}, Case{7, 2}, Case{10, 2}}) {
        limit->set(c.count);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(markerOn(i), i == c.marker) << c.count;
        EXPECT_EQ(limit->textCount->text, std::to_string(c.count) + "/10");
    }
}

TEST_F(MetaEnemyLimitTest, TheBudgetRunsOnlyOverTheLimitAndIsNeverRefilled) {
    limit->set(10);
    stepSeconds(20);
    EXPECT_FALSE(limit->isOverLimit()) << "the limit itself is allowed";
    EXPECT_FLOAT_EQ(limit->timeLeft(), 10);
    limit->set(11);
    // Six of the ten seconds are used up over the limit. The 4 s left then stay at 4 while the
    // count is 9, since falling below the limit stops the budget but gives nothing back.
    stepSeconds(6);
    limit->set(9);
    EXPECT_NEAR(limit->timeLeft(), 4, 0.02);
    stepSeconds(10);
    EXPECT_NEAR(limit->timeLeft(), 4, 0.02);
    // At game speed 2 the 4 s left last 2 s of engine time.
    GameSession::setTimeScale(2);
    limit->set(11);
    // 1.9 s at double speed uses 3.8 of the 4 s left, so the battle is still on; the next 0.2 s
    // brings the total to 4.2 s and ends it.
    stepSeconds(1.9);
    EXPECT_FALSE(director->isGameEnded());
    stepSeconds(0.2);
    EXPECT_EQ(director->gameResult(), BattleResult::Lose);
}

}  // namespace
}  // namespace Quorin::test

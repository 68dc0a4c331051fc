/*
 * Runs the battle director on stepped frames and checks its rounds, spawns, hit points, pauses and
 * endings. makeBattle puts a recording player, the director and a listener on one object and hands
 * over the stage asset; open goes on past the opening into round 1. The player logs spawn requests
 * and the listener logs round starts and pause notices, and the tests compare these logs with the
 * stage's numbers. Stage id, game speed and engine time scale are static, so setup and teardown
 * reset them between tests.
 */
#include "Game/Bastovar/GcBastovar.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "Engine/Time.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/SessionRecorder.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupSpellInfo.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

// Keeps every spawn the director asks for, with the battle time, instead of pulling enemies.
class RecordingPlayer : public Player {
public:
    struct Spawn {
        float time;
        int roundId;
        EnemySpawnStat stat;
    };
    std::vector<Spawn> spawns;
    int pauseCalls = 0;

    // Returning null means no enemy exists in these battles, so a boss dies only when a test calls
    // onBossDied itself.
    Enemy* spawnEnemy(const EnemySpawnStat& stat, engine::SceneObject*) override {
        const GcBastovar* d = GcBastovar::instance();
        spawns.push_back({d->time(), d->roundId(), stat});
        return nullptr;
    }
};

// Notes every round start with the battle time, and every pause notice.
class BattleListener : public engine::Component,
                       public EventListener<OnNewRoundStart>,
                       public EventListener<OnGameplayPauseEvent> {
public:
    struct Round {
        int roundId;
        float battleTime;
        // Kept beside the battle time because the two part ways at a game speed other than 1.
        double engineTime;
    };
    std::vector<Round> rounds;
    std::vector<bool> pauses;

    // The id is read from the director while the event is being delivered, so the ids the tests
    // expect also require the round number to go up before the event is sent.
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
    // Pairs with onEnable. Some tests destroy a battle and make another, and a listener left
    // registered would still be called after its object is gone.
    void onDisable() override {
        EventListening::StopEventListener<OnNewRoundStart>(this);
        EventListening::StopEventListener<OnGameplayPauseEvent>(this);
    }
};

class GcBastovarTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        GameSession::setStageId(0, 0);
        // The default stage has four rounds of 5 s with the boss in the fourth, no elite rounds
        // (range 0), and hit points rising in a straight line: 100, 200, 300, 400. Tests change
        // these values before they make the battle.
        stage->totalRounds = 4;
        stage->roundDuration = 5;
        stage->monsterPerRound = 4;
        stage->bossRoundId = 4;
        stage->eliteRoundRange = 0;
        stage->firstRoundMonsterHp = 100;
        stage->lastRoundMonsterHp = 400;
        stage->listAvailableEnemyId = {7};
        // Sits on an object of its own, so it keeps the last result when a test destroys the
        // battle.
        recorder = SceneObject::create("Session")->addComponent<SessionRecorder>();
    }
    void TearDown() override {
        GameSession::setTimeScale(1);
        engine::Time::setTimeScale(1);
        HubTest::TearDown();
    }

    // The director with its player and a listener, as the battle scene makes them.
    void makeBattle() {
        battle = SceneObject::create("Battle").get();
        // Inactive while it is put together, so that the director has its player before it is
        // enabled.
        battle->setActive(false);
        player = battle->addComponent<RecordingPlayer>();
        director = battle->addComponent<GcBastovar>();
        director->player = player;
        listener = battle->addComponent<BattleListener>();
        battle->setActive(true);
        director->setStageAsset(stage);
    }
    // Past the opening (0.1 s) and the clock's 1-s start, into the first round.
    void open() {
        makeBattle();
        // The first round starts at about 1.1 s, so this stops roughly 0.1 s into it.
        stepSeconds(1.2);
    }
    static void stepSeconds(double seconds) { step(static_cast<int>(seconds / kFrame + 0.5)); }

    std::shared_ptr<StageAsset> stage = std::make_shared<StageAsset>();
    SceneObject* battle = nullptr;
    RecordingPlayer* player = nullptr;
    GcBastovar* director = nullptr;
    BattleListener* listener = nullptr;
    SessionRecorder* recorder = nullptr;
};

class GcBastovarSpeedTest : public GcBastovarTest, public ::testing::WithParamInterface<float> {};

TEST_P(GcBastovarSpeedTest, RoundsStartOnTheBattleClock) {
    const float speed = GetParam();
    makeBattle();
    EXPECT_EQ(director->roundId(), 0);
    stepSeconds(0.2);  // the opening has set the speed back to 1
    EXPECT_EQ(director->gamePhase(), BattlePhase::Defense);
    GameSession::setTimeScale(speed);
    // At speed 1 the fourth round starts at about 1.1 + 3 × 5 = 16.1 s, so 40 s leaves ample time
    // for a wrong fifth round to show.
    stepSeconds(40);
    ASSERT_EQ(listener->rounds.size(), 4u) << "no round after the last";
    // Battle time covered by one frame. At speed 3 the clock moves three frames' worth at once, so
    // a round may start that much later than due.
    const float step = speed * static_cast<float>(kFrame);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& r = listener->rounds[i];
        EXPECT_EQ(r.roundId, static_cast<int>(i) + 1);
        // Round k is due roundDuration after round k-1 started, and starts within a step.
        const float due = i == 0 ? 0 : listener->rounds[i - 1].battleTime + 5;
        // Strictly greater: a round starts once the clock has passed its due time, not when it
        // equals it.
        EXPECT_GT(r.battleTime, due);
        EXPECT_LE(r.battleTime, due + step + 1e-4f);
        if (i > 0) {
            // Five battle seconds last 5 s of engine time at speed 1 and 2.5 s at speed 2.
            EXPECT_NEAR(r.engineTime - listener->rounds[i - 1].engineTime, 5 / speed, kFrame + 1e-6);
        }
    }
    EXPECT_TRUE(director->isBossRound());
    EXPECT_FLOAT_EQ(director->roundBossStartTime(), listener->rounds[3].battleTime);
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, GcBastovarSpeedTest, ::testing::Values(1.0f, 2.0f, 3.0f));

TEST_F(GcBastovarTest, AtEngineTimeScaleZeroNothingAdvances) {
    open();
    const float held = director->time();
    const std::size_t spawns = player->spawns.size();
    engine::Time::setTimeScale(0);
    stepSeconds(30);
    // Compared exactly, so even a single frame leaking into the battle clock would fail.
    EXPECT_EQ(director->time(), held);
    EXPECT_EQ(player->spawns.size(), spawns);
    EXPECT_EQ(director->roundId(), 1);
}

TEST_F(GcBastovarTest, EnemiesSpawnOneIntervalApartWithTheRoundsHitPoints) {
    stage->monsterPerRound = 4;
    stage->roundDuration = 10;  // interval 10 / 5 = 2 s
    stage->totalRounds = 3;
    stage->bossRoundId = 3;
    open();
    stepSeconds(40);
    ASSERT_EQ(player->spawns.size(), 9u) << "4 + 4 + the boss";
    ASSERT_EQ(listener->rounds.size(), 3u);
    const float step = static_cast<float>(kFrame);
    for (std::size_t i = 0; i < player->spawns.size(); ++i) {
        const auto& s = player->spawns[i];
        // Spawns 0 to 3 belong to round 1 and 4 to 7 to round 2. Index 8, the boss, falls in round
        // 3 with k = 1, so it too comes one interval after its round starts.
        const std::size_t round = i / 4;
        const float start = listener->rounds[round].battleTime;
        const int k = static_cast<int>(i % 4) + 1;
        EXPECT_GT(s.time, start + 2.0f * static_cast<float>(k)) << i;
        EXPECT_LE(s.time, start + 2.0f * static_cast<float>(k) + step + 1e-4f) << i;
        EXPECT_EQ(s.roundId, static_cast<int>(round) + 1);
    }
    // Hit points by round: 100, 250, 400 (straight line without a curve); the boss 4.5 times.
    EXPECT_EQ(player->spawns[0].stat.hp, 100);
    EXPECT_EQ(player->spawns[0].stat.enemyId, 7);
    EXPECT_EQ(player->spawns[0].stat.rank, EnemyRank::Normal);
    // Round 2 of 3 is half way: 100 + 300 × 1/2 = 250.
    EXPECT_EQ(player->spawns[4].stat.hp, 250);
    const auto& boss = player->spawns[8].stat;
    EXPECT_EQ(boss.rank, EnemyRank::Boss);
    // The last round's 400 × 4.5 = 1800.
    EXPECT_EQ(boss.hp, 1800);
    EXPECT_GE(boss.enemyId, 1001);
    EXPECT_LE(boss.enemyId, 1006);
}

TEST_F(GcBastovarTest, EliteRoundsFollowTheRangeAndStopBeforeTheBoss) {
    struct Case {
        int eliteRoundRange;
        std::vector<int> eliteRounds;
    };
    // The boss comes in round 10, and the round just before it is not elite either: a range of 3
    // leaves out 9, and -1, which takes all rounds from the first, stops at 8.
    const std::vector<Case> cases = {
        {3, {3, 6}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, {}},
    };
    for (const Case& c : cases) {
        stage->totalRounds = 12;
        stage->bossRoundId = 10;
        stage->eliteRoundRange = c.eliteRoundRange;
        makeBattle();
        std::vector<int> elite;
        for (int r = 1; r <= 12; ++r) {
            // Called directly without stepping frames, so twelve rounds go by without waiting for
            // the battle clock.
            director->startNewRound();
            if (director->isEliteRound()) elite.push_back(director->roundId());
        }
        EXPECT_EQ(elite, c.eliteRounds) << "range " << c.eliteRoundRange;
        // The old director has to be gone before the next case makes one, because the player and
        // the listener find theirs through GcBastovar::instance().
        SceneObject::destroy(battle);
        step();
    }
}

TEST_F(GcBastovarTest, HitPointsFollowTheCurveInSinglePrecisionAndSaturate) {
    struct Case {
        std::int64_t first, last;
        std::vector<engine::Keyframe> keys;
        int roundIndex;
        std::int64_t hp;
    };
    // Eleven rounds make ten steps, so index 4 gives 100 + 1000 × 4/10 = 500. The constant curve
    // gives 100 + 1000 × 0.5 = 600 at any index. In the last case four times the int64 maximum is
    // held at the maximum.
    const std::vector<Case> cases = {
        {100, 1100, {}, 0, 100},
        {100, 1100, {}, 4, 500},
        {100, 1100, {}, 10, 1100},
        // A constant curve at 0.5 puts every round half way.
        {100, 1100, {{0, 0.5f, 0, 0, engine::KeyInterpolation::Constant}}, 9, 600},
        // Beyond the int64 range the value saturates instead of overflowing.
        {0, std::numeric_limits<std::int64_t>::max(), {{0, 4, 0, 0, engine::KeyInterpolation::Constant}}, 3,
         std::numeric_limits<std::int64_t>::max()},
    };
    stage->totalRounds = 11;
    makeBattle();
    for (const Case& c : cases) {
        // Changed on a live battle: getMonsterHp reads the stage and the curve when it is called,
        // so no new director is needed.
        stage->firstRoundMonsterHp = c.first;
        stage->lastRoundMonsterHp = c.last;
        director->monsterHpCurve = engine::KeyframeCurve(c.keys);
        // The index counts from 0 while roundId counts from 1; index 0 is the first round.
        EXPECT_EQ(director->getMonsterHp(c.roundIndex), c.hp) << c.roundIndex;
    }
}

TEST_F(GcBastovarTest, TheEndlessDungeonReadsItsOwnCurve) {
    GameSession::setStageId(3001, 3001);
    stage->totalRounds = 11;
    stage->firstRoundMonsterHp = 0;
    stage->lastRoundMonsterHp = 1000;
    battle = SceneObject::create("Battle").get();
    battle->setActive(false);
    director = battle->addComponent<GcBastovar>();
    // The curves differ most at index 0, where this one gives 0 and the endless one gives 1. A
    // result of 1000 can therefore come only from the endless curve.
    director->monsterHpCurve = engine::KeyframeCurve::linear(0, 0, 1, 1);
    director->monsterHpCurveEndless = engine::KeyframeCurve::linear(0, 1, 1, 1);
    battle->setActive(true);
    director->setStageAsset(stage);
    EXPECT_EQ(director->getMonsterHp(0), 1000);
    GameSession::setStageId(0, 0);
}

TEST_F(GcBastovarTest, PausingPopupsNestAndTheBattleRunsOnlyWhenAllAreClosed) {
    open();
    ASSERT_EQ(director->roundId(), 1);
    auto* outer = hub->showPopupListEquipment();
    director->showPopupWithPausing(outer);
    auto* inner = hub->showPopupSpellInfo(nullptr);
    int innerClosed = 0;
    director->showPopupWithPausing(inner, [&] { ++innerClosed; });
    director->showPopupWithPausing(inner, [&] { ++innerClosed; });  // the same popup holds once
    const float held = director->time();
    const std::size_t spawns = player->spawns.size();
    stepSeconds(10);
    inner->Close();
    stepSeconds(1);
    // Two requests for the same popup left one callback to run, not two.
    EXPECT_EQ(innerClosed, 1);
    EXPECT_TRUE(director->isPaused()) << "the outer popup still holds the battle";
    EXPECT_EQ(director->time(), held);
    EXPECT_EQ(player->spawns.size(), spawns);
    outer->Close();
    // Only one of these two frames reaches the battle clock, as the comparison with held below
    // checks.
    step(2);
    EXPECT_FALSE(director->isPaused());
    // Two nested popups give one pause notice and one resume notice: listeners hear of the first
    // hold and the last release, not of those between.
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
    // The step after the pause is one frame, never the pause's length.
    EXPECT_NEAR(director->time() - held, kFrame, 1e-4);

    // pause() and a popup hold it together.
    director->pause();
    auto* popup = hub->showPopupListEquipment();
    director->showPopupWithPausing(popup);
    popup->Close();
    step(2);
    // Closing the popup lets go of its own hold only; the one taken by pause() stays until
    // resume().
    EXPECT_TRUE(director->isPaused());
    director->resume();
    EXPECT_FALSE(director->isPaused());
    director->resume();  // nothing held: nothing to let go
    EXPECT_FALSE(director->isPaused());
}

TEST_F(GcBastovarTest, APopupGoneWithoutClosingLetsTheBattleGo) {
    open();
    auto* popup = hub->showPopupListEquipment();
    director->showPopupWithPausing(popup);
    // Close is never called here, so the hold must end because the popup no longer exists;
    // otherwise the battle would stay paused for good.
    SceneObject::destroy(popup->owner());
    step(2);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(GcBastovarTest, EveryWayToEndRecordsOneResultOnce) {
    enum class Way { BossDies, BossTimer, Quit };
    struct Case {
        Way way;
        BattleResult result;
    };
    for (const Case c : {Case{Way::BossDies, BattleResult::Win}, Case{Way::BossTimer, BattleResult::Lose},
                         Case{Way::Quit, BattleResult::Lose}}) {
        stage->totalRounds = 2;
        stage->bossRoundId = 2;
        stage->bossDuration = 3;
        stage->roundDuration = 5;
        // The recorder is shared by the cases. Two of them in a row expect Lose, so without this
        // reset the earlier result could pass for the later one.
        recorder->setLastGameResult(BattleResult::None);
        // The count carries over from case to case, so only the difference is checked.
        const std::int32_t before = StageProgress::getCompleteGameCount();
        open();
        // Ends at about 6.7 s. The boss round starts at about 6.1 s and its timer runs 3 s, so the
        // battle is still undecided here.
        stepSeconds(5.5);
        ASSERT_TRUE(director->isBossRound());
        switch (c.way) {
            case Way::BossDies: director->onBossDied(); break;
            case Way::BossTimer: {
                // Lost once the battle clock is past the boss round's start + bossDuration.
                const float due = director->roundBossStartTime() + 3;
                while (!director->isGameEnded()) step();
                EXPECT_GT(director->time(), due);
                EXPECT_LE(director->time(), due + 2 * static_cast<float>(kFrame) + 1e-4f);
                break;
            }
            case Way::Quit: director->quitGame(); break;
        }
        EXPECT_EQ(director->gameResult(), c.result);
        EXPECT_EQ(director->gamePhase(), BattlePhase::Ended);
        EXPECT_TRUE(director->isPaused());
        // A second ending of any kind changes nothing: no second record, no new result.
        director->endGame(c.result == BattleResult::Win ? BattleResult::Lose : BattleResult::Win);
        // By now endGame has also been tried with the opposite result, so the checks below would
        // catch a replaced result as well as a second count.
        director->quitGame();
        EXPECT_EQ(director->gameResult(), c.result);
        EXPECT_EQ(recorder->lastGameResult(), c.result);
        EXPECT_EQ(StageProgress::getCompleteGameCount(), before + 1);
        EXPECT_EQ(hub->shownPopup<PopupResult>(), nullptr);
        // The battle clock is stopped by now, so this delay has to run on engine time.
        stepSeconds(1.1);
        EXPECT_NE(hub->shownPopup<PopupResult>(), nullptr) << "the result opens 1 s later";
        const float t = director->time();
        stepSeconds(5);
        EXPECT_EQ(director->time(), t) << "a finished battle stays still";
        hub->shownPopup<PopupResult>()->Close();
        SceneObject::destroy(battle);
        step(2);
    }
}

TEST_F(GcBastovarTest, CompletionIsAtLeastFivePercentAndWholeAfterAWin) {
    stage->totalRounds = 10;
    stage->bossRoundId = 10;
    open();
    director->quitGame();
    EXPECT_FLOAT_EQ(director->getCompletePercent(), 0.05f);
    SceneObject::destroy(battle);
    step();
    open();
    // Called in round 1 of 10, so the full 1.0 comes from the win and not from the rounds played.
    // The quit above, also in round 1, gets the 0.05 floor.
    director->onBossDied();
    EXPECT_FLOAT_EQ(director->getCompletePercent(), 1.0f);
}

TEST_F(GcBastovarTest, ANextWaveRequestInTheLastRoundStartsNoRound) {
    stage->totalRounds = 2;
    stage->bossRoundId = 2;
    open();
    // Starts round 2 about 0.1 s into round 1, before any of the first round's four spawns, which
    // come 5 / 5 = 1 s apart. They must still arrive during round 2.
    director->startNewRound();
    ASSERT_EQ(director->roundId(), 2);
    const float next = director->nextRoundTime();
    director->startNewRound();
    EXPECT_EQ(director->roundId(), 2);
    EXPECT_EQ(director->nextRoundTime(), next);
    // The refused request sent no event either: only the starts of rounds 1 and 2 were heard.
    EXPECT_EQ(listener->rounds.size(), 2u);
    // The last round's spawns still finish: one boss, after the first round's four.
    stepSeconds(10);
    EXPECT_EQ(player->spawns.size(), 5u);
}

TEST_F(GcBastovarTest, TheDirectorAndItsClockReadNoneOnceTheSceneIsGone) {
    open();
    stepSeconds(1);
    EXPECT_EQ(GcBastovar::instance(), director);
    EXPECT_GT(GameSession::getTimeWithOffset(0), 0);
    SceneObject::destroy(battle);
    step();
    EXPECT_EQ(GcBastovar::instance(), nullptr);
    // A getter left behind would go on asking a destroyed director for its time.
    EXPECT_FALSE(GameSession::timeGetter());
    // With no getter the battle time counts as 0, so only the offset remains: 0 + 2 = 2.
    EXPECT_EQ(GameSession::getTimeWithOffset(2), 2);
}

}  // namespace
}  // namespace Quorin::test

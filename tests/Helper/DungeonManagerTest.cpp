/*
 * Checks dungeon progress, stage numbering, rewards and the current wave. Most calls go to static
 * functions of DungeonManager, while the fixture owns the instance whose init() and lateInit()
 * load the state from the preference file. A stage id ties the parts together: its thousands give
 * the dungeon and the remainder gives the stage number, counted from 1, whereas stage indexes
 * count from 0. Tests that care about saving call restart() and read the progress back from the
 * file.
 */
#include "Helper/DungeonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/InitScript.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::PrefStore;
using Type = DungeonType;

// Pairs a temporary preference file with one manager; SetUp() goes through restart(), so a test
// begins in the same way as a later start.
class DungeonManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        restart();
    }
    // A new store on the reopened file, as the next start makes.
    void restart() {
        // The file is reopened before the manager is built, so that init() and lateInit() read
        // what was really saved and not values left in memory.
        prefs.reopen();
        manager = std::make_unique<DungeonManager>();
        manager->init();
        manager->lateInit();
    }

    // Declared before the manager and therefore destroyed after it, which keeps the store alive
    // while the manager goes away.
    test::TempPrefStore prefs;
    std::unique_ptr<DungeonManager> manager;
};

TEST_F(DungeonManagerTest, AFreshInstallHasClearedNothing) {
    for (Type type : {Type::Gold, Type::Soul, Type::Time}) EXPECT_EQ(DungeonManager::getMaxClearedStage(type), 0);
    // With nothing cleared, index 0 is the stage open to play (State2) and index 1 is still closed
    // (State1). A cleared stage reads as State3.
    EXPECT_EQ(DungeonManager::getClearedStage(Type::Gold, 0), TriState::State2);
    EXPECT_EQ(DungeonManager::getClearedStage(Type::Gold, 1), TriState::State1);
    // Being open to play does not count as reached; the stage has to be cleared.
    EXPECT_FALSE(DungeonManager::isReachedToStage(Type::Gold, 0));
    EXPECT_EQ(DungeonManager::getRaidRewardRange(Type::Soul), (MinMaxInt{0, 0}));
    EXPECT_EQ(DungeonManager::getTimeDungeonBestScore(), 0);
}

TEST_F(DungeonManagerTest, ProgressOnlyGrowsAndSurvivesARestart) {
    // The id 1004 splits into Gold (1004 / 1000 = 1) and stage 4 (1004 % 1000).
    const int won = 1004;
    DungeonManager::setClearedStageValidated(DungeonManager::getDungeonType(won), won % 1000);
    // Stage 2 after stage 4, and score 12 after 15 below, must leave the higher value in place.
    DungeonManager::setClearedStageValidated(Type::Gold, 2);
    DungeonManager::setClearedStageValidated(Type::Time, 15);
    DungeonManager::setClearedStageValidated(Type::Time, 12);
    restart();
    EXPECT_EQ(DungeonManager::getMaxClearedStage(Type::Gold), 4);
    EXPECT_EQ(PrefStore::getInt("LevelHelper_DungeonClearedWave_1"), 4);
    // Four cleared stages cover the indexes 0 to 3, so index 4 is the next one open, and Soul
    // keeps its own count.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DungeonManager::getClearedStage(Type::Gold, i), TriState::State3) << i;
        EXPECT_TRUE(DungeonManager::isReachedToStage(Type::Gold, i));
    }
    EXPECT_EQ(DungeonManager::getClearedStage(Type::Gold, 4), TriState::State2);
    EXPECT_EQ(DungeonManager::getClearedStage(Type::Soul, 0), TriState::State2);
    EXPECT_EQ(DungeonManager::getTimeDungeonBestScore(), 15);
    DungeonManager::setClearedStageValidated(Type::Time, 18);
    EXPECT_EQ(DungeonManager::getTimeDungeonBestScore(), 18);
}

TEST_F(DungeonManagerTest, StagesSitOnTheirDungeonsMaps) {
    // The id is the dungeon's thousand plus the index plus one: Soul index 3 gives 2000 + 3 + 1 =
    // 2004. The form with three arguments gives an empty StageInfo outside the dungeon's stages.
    // The form with two goes on counting ids past the end but holds the place on the map at the
    // last stage: Gold index 12 gives id 1013 with place 9.
    const struct {
        StageInfo actual, expected;
    } cases[] = {
        {DungeonManager::getStageInfo(Type::Soul, 0, 3), {3, 2004, 0, 3, 2001}},
        {DungeonManager::getStageInfo(Type::Gold, 0, 9), {9, 1010, 0, 9, 1001}},
        {DungeonManager::getStageInfo(Type::Gold, 1, 0), {}},
        {DungeonManager::getStageInfo(Type::Gold, 0, 10), {}},
        {DungeonManager::getStageInfo(Type::Time, 0, 1), {}},
        {DungeonManager::getStageInfo(Type::Time, 0, 0), {0, 3001, 0, 0, 3001}},
        {DungeonManager::getStageInfo(Type::Gold, 12), {12, 1013, 0, 9, 1001}},
        {DungeonManager::getStageInfo(Type::Soul, 4), {4, 2005, 0, 4, 2001}},
        {DungeonManager::getStageInfo(Type::Time, 0), {0, 3001, 0, 0, 3001}},
        {DungeonManager::getStageInfo(Type::Time, 3), {3, 3004, 0, 0, 3001}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.expected.stageId;
    }
    EXPECT_EQ(DungeonManager::getStageId(Type::Soul, 9), 2010);
    for (int id : {1001, 1010}) EXPECT_EQ(DungeonManager::getDungeonType(id), Type::Gold);
    EXPECT_EQ(DungeonManager::getDungeonType(2005), Type::Soul);
    EXPECT_EQ(DungeonManager::getDungeonType(3001), Type::Time);
}

TEST_F(DungeonManagerTest, RewardsGrowWithTheWave) {
    // At wave 3 the Gold range of 2400 to 3600 comes to 800 to 1200 per wave. Wave 0 and an
    // unknown dungeon type both give an empty range.
    EXPECT_EQ(DungeonManager::getDungeonRewardRange(Type::Gold, 3), (MinMaxInt{2400, 3600}));
    EXPECT_EQ(DungeonManager::getDungeonRewardRange(Type::Time, 7), (MinMaxInt{3, 3}));
    EXPECT_EQ(DungeonManager::getDungeonRewardRange(Type::Soul, 0), (MinMaxInt{0, 0}));
    EXPECT_EQ(DungeonManager::getDungeonRewardRange(static_cast<Type>(5), 3), (MinMaxInt{0, 0}));
    // The raid range takes no wave; it follows the highest cleared stage, here 10.
    DungeonManager::setClearedStageValidated(Type::Soul, 10);
    EXPECT_EQ(DungeonManager::getRaidRewardRange(Type::Soul), (MinMaxInt{24000, 36000}));

    EXPECT_EQ(DungeonManager::dungeonTypeToRewardType(Type::Gold), RewardType::Gold);
    EXPECT_EQ(DungeonManager::dungeonTypeToRewardType(Type::Soul), RewardType::MagicRune);
    EXPECT_EQ(DungeonManager::dungeonTypeToRewardType(Type::Time), RewardType::TimeRune);
    EXPECT_EQ(DungeonManager::dungeonTypeToCurrency(Type::Gold), PriceCurrency::GoldDungeonTicket);
    EXPECT_EQ(DungeonManager::dungeonTypeToCurrency(Type::Soul), PriceCurrency::SoulDungeonTicket);
    EXPECT_EQ(DungeonManager::dungeonTypeToCurrency(Type::Time), PriceCurrency::TimeDungeonTicket);
    EXPECT_EQ(DungeonManager::getDungeonName(Type::Soul), "Soul Dungeon");
}

TEST_F(DungeonManagerTest, ThePlayingWaveIsTheStageNumberOrTheTimeDungeonsRound) {
    GameSession::setStageId(1004, 1001);
    EXPECT_EQ(DungeonManager::getPlayingDungeonWave(), 4);
    GameSession::setStageId(2010, 2001);
    EXPECT_EQ(DungeonManager::getPlayingDungeonWave(), 10);
    // In the Time dungeon the wave is not taken from the id, since 3001 would give 1; it comes
    // from the battle's round, and is 0 without a battle.
    GameSession::setStageId(3001, 3001);
    EXPECT_EQ(DungeonManager::getPlayingDungeonWave(), 0);  // no battle
    auto* battle = engine::SceneObject::create("Battle")->addComponent<GcBastovar>();
    auto endless = std::make_shared<StageAsset>();
    // Well above the 12 rounds started below.
    endless->totalRounds = 100;
    battle->setStageAsset(endless);
    for (int i = 0; i < 12; ++i) battle->startNewRound();
    EXPECT_EQ(DungeonManager::getPlayingDungeonWave(), 12);
    // The type comes from the stage id and the score from the wave, so 3001 in round 12 is stored
    // as a best score of 12.
    DungeonManager::setClearedStageValidated(DungeonManager::getDungeonType(GameSession::stageId()),
                                             DungeonManager::getPlayingDungeonWave());
    EXPECT_EQ(DungeonManager::getTimeDungeonBestScore(), 12);
    // The session is static, so the stage is put back for the tests that follow.
    GameSession::setStageId(0, 0);
}

TEST_F(DungeonManagerTest, TheUnlockAllSwitchClearsEveryDungeonAndSavesIt) {
    engine::SceneObject* o = engine::SceneObject::create("InitScript").get();
    // The object stays inactive while the component is added, so the switch is already set when
    // the component becomes active.
    o->setActive(false);
    auto* startup = o->addComponent<InitScript>(InitScript::StartupPlan{});
    startup->unlockAllStages = true;
    o->setActive(true);
    // The switch is read here, on a second lateInit(), as the one in SetUp() ran before the
    // component existed.
    manager->lateInit();
    startup->unlockAllStages = false;  // what was written stays
    restart();
    // The switch fills each dungeon up to its own number of stages: ten for Gold and Soul, one for
    // Time.
    EXPECT_EQ(DungeonManager::getMaxClearedStage(Type::Gold), 10);
    EXPECT_EQ(DungeonManager::getMaxClearedStage(Type::Soul), 10);
    EXPECT_EQ(DungeonManager::getMaxClearedStage(Type::Time), 1);
}

}  // namespace
}  // namespace Quorin

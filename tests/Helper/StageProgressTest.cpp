/*
 * Checks the layout of the stages and the progress saved against it. Layout checks turn a flat
 * stage index into a map and a place in it, and back. Progress checks rest on one saved number,
 * the reached index: stages below it are passed, the one at it is open and later ones are closed,
 * and a stage's chests follow its state until they are claimed. restart reopens the preferences
 * and runs init again, so what is read afterwards was saved.
 */
#include "Helper/StageProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/InitScript.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::PrefStore;

class StageProgressTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StageProgress::init();
    }
    void restart() {
        prefs.reopen();
        StageProgress::init();
    }

    // Members are built before SetUp runs, so the temporary store is in place when init first
    // reads the progress.
    test::TempPrefStore prefs;
};

TEST_F(StageProgressTest, NineMapsHold42Stages) {
    EXPECT_EQ(StageProgress::listMapInfo().size(), 9u);
    EXPECT_EQ(StageProgress::totalStageCount(), 42);
    // The expected numbers are the index, the index plus one, the map from zero, the place in that
    // map and the map plus one. Stage 10 is the fourth stage of map 2, which gives {10, 11, 2, 3,
    // 3}.
    const struct {
        int stageIndex;
        StageInfo expected;
    } cases[] = {
        {0, {0, 1, 0, 0, 1}},   {2, {2, 3, 0, 2, 1}},     {3, {3, 4, 1, 0, 2}},    {10, {10, 11, 2, 3, 3}},
        {11, {11, 12, 3, 0, 4}}, {35, {35, 36, 7, 4, 8}}, {36, {36, 37, 8, 0, 9}}, {41, {41, 42, 8, 5, 9}},
        {45, {45, 46, 8, 5, 9}},  // past the end: the last position
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StageProgress::getStageInfo(c.stageIndex), c.expected) << c.stageIndex;
        // Index 45 is left out of the way back: its map and place are those of stage 41, so it
        // cannot return 45.
        if (c.stageIndex < 42) {
            EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(c.expected), c.stageIndex);
        }
    }
    for (int i = 0; i < 42; ++i) EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(StageProgress::getStageInfo(i)), i);
    // Only the map and the place count here. Maps 0 and 1 hold 3 and 4 stages, so place 1 of map 2
    // is 3 + 4 + 1 = 8.
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo({0, 0, 2, 1, 0}), 8);
    // A position that does not exist gives 42, the stage count, which is one past the last valid
    // index.
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo({0, 0, 9, 0, 0}), 42);
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo({0, 0, 0, 3, 0}), 42);  // map 0 has three stages
}

TEST_F(StageProgressTest, ChestsDifficultiesAndMilestones) {
    EXPECT_EQ(StageProgress::getRewardAmount(StageProgress::getStageInfo(3)), 100);
    EXPECT_EQ(StageProgress::getRewardAmount(StageProgress::getStageInfo(41)), 600);
    EXPECT_EQ(StageProgress::getStringStageDifficulty(0), "Easy");
    EXPECT_EQ(StageProgress::getStringStageDifficulty(41), "Master");
    EXPECT_EQ(StageProgress::getStringStageDifficulty(-1), "Hell");

    // The milestones are one third, two thirds and all of the waves, rounded up: 25 gives 8.33 to
    // 9, 16.67 to 17, and 25. Twenty waves differ, with 5, 10, 20 where that rule would give 7,
    // 14, 20.
    const struct {
        int waves;
        std::vector<int> milestones;
    } cases[] = {
        {30, {10, 20, 30}}, {10, {4, 7, 10}}, {20, {5, 10, 20}}, {15, {5, 10, 15}},
        {25, {9, 17, 25}},  {1, {1, 1, 1}},   {0, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(StageProgress::getListChestMilestone(c.waves), c.milestones) << c.waves;
}

TEST_F(StageProgressTest, WinningAStageMovesTheReachedIndexAndOpensItsChest) {
    EXPECT_EQ(StageProgress::reachedIndex(), 0);
    EXPECT_EQ(StageProgress::reachedNumber(), 1);
    // State2 is the open stage, State1 one not reached yet and State3 one already passed.
    EXPECT_EQ(StageProgress::getReachingState(0), TriState::State2);
    EXPECT_EQ(StageProgress::getReachingState(1), TriState::State1);
    EXPECT_EQ(StageProgress::getRewardChestState(0, 0), TriState::State1);
    EXPECT_FALSE(StageProgress::isStagePassed(0));
    EXPECT_TRUE(StageProgress::isReachedToStage(0));

    // A stage id is one more than its index, so winning stage 0 gives max(0, 1) = 1. The maximum
    // keeps a replay of an earlier stage from lowering the progress.
    StageProgress::setReached(std::max(StageProgress::reachedIndex(), StageProgress::getStageInfo(0).stageId));
    EXPECT_EQ(StageProgress::getReachingState(0), TriState::State3);
    EXPECT_EQ(StageProgress::getReachingState(1), TriState::State2);
    EXPECT_EQ(StageProgress::getRewardChestState(0, 0), TriState::State2);
    // Claims one chest only: the next chest of the same stage stays claimable, and those of stage
    // 1 stay closed.
    StageProgress::setIsStageProgressionChestClaimed(0, 0);
    restart();
    EXPECT_EQ(StageProgress::reachedIndex(), 1);
    EXPECT_EQ(StageProgress::getRewardChestState(0, 0), TriState::State3);
    EXPECT_EQ(StageProgress::getRewardChestState(0, 1), TriState::State2);
    EXPECT_EQ(StageProgress::getRewardChestState(1, 0), TriState::State1);

    // 42 is one past the last index, which is what makes stage 41 count as passed.
    StageProgress::setReached(42);  // the last stage won
    EXPECT_EQ(StageProgress::getReachingState(41), TriState::State3);
}

TEST_F(StageProgressTest, PerStageRecordsAreSavedAtOnce) {
    StageProgress::setStageMaxPassedWave(5, 9);
    // A lower wave does not replace the record, so 9 stays until 12 beats it.
    StageProgress::setStageMaxPassedWave(5, 7);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(5), 9);
    StageProgress::setStageMaxPassedWave(5, 12);
    StageProgress::setStageMaxPassedWave(1000, 3);  // a dungeon run writes under its own id - 1
    StageProgress::setStageDefenseTime(5, 340);
    StageProgress::setStageRetainedPercent(5, 0.75f);
    StageProgress::setStageRetainedPercent(-1, 0.5f);
    StageProgress::increaseCompleteGameCount();
    StageProgress::increaseCompleteGameCount();
    // Nothing was saved explicitly before this point, so the values below show that the setters
    // save by themselves.
    restart();
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(5), 12);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(1000), 3);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(6), 0);
    EXPECT_EQ(StageProgress::getStageDefenseTime(5), 340);
    EXPECT_FLOAT_EQ(StageProgress::getStageRetainedPercent(5), 0.75f);
    EXPECT_FLOAT_EQ(StageProgress::getStageRetainedPercent(-1), 0.5f);
    EXPECT_EQ(StageProgress::getCompleteGameCount(), 2);
}

TEST_F(StageProgressTest, TheUnlockAllSwitchReachesEveryStageWithoutSaving) {
    StageProgress::setReached(4);
    engine::SceneObject* o = engine::SceneObject::create("InitScript").get();
    // The object stays inactive while the component is added, so the switch is already set when it
    // becomes active.
    o->setActive(false);
    o->addComponent<InitScript>(InitScript::StartupPlan{})->unlockAllStages = true;
    o->setActive(true);
    StageProgress::init();
    EXPECT_EQ(StageProgress::reachedIndex(), 41);
    // The switch changes only the value in memory; the saved progress is still 4.
    EXPECT_EQ(PrefStore::getInt(std::string(StageProgress::kReachedIndexKey)), 4);
}

}  // namespace
}  // namespace Quorin

/*
 * Checks the stored best round and the PvP winning streak against a temporary preference store.
 * Reopening the store between steps shows that the values were written out and not merely held in
 * memory.
 */
#include "Framework/Utility/HighScoreHelper.h"

#include <gtest/gtest.h>

#include "Engine/PrefStore.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

TEST(HighScoreHelper, BestRoundOnlyRisesAndStreakCountsFromNothing) {
    test::TempPrefStore store;
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 0);
    HighScoreHelper::checkToSetBestCrossedRoundParty1(3);
    HighScoreHelper::checkToSetBestCrossedRoundParty1(3);
    // A lower round must leave the stored 3 alone, as must the equal one before it.
    HighScoreHelper::checkToSetBestCrossedRoundParty1(2);
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 3);
    HighScoreHelper::checkToSetBestCrossedRoundParty1(4);

    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 2);
    store.reopen();  // each change flushed
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 4);
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 2);

    HighScoreHelper::resetWinningStreakPvp();
    store.reopen();
    // A reset removes the key and does not store a zero; the next increase then counts from
    // nothing to 1.
    EXPECT_FALSE(engine::PrefStore::hasKey(std::string(HighScoreHelper::kWinningStreakKey)));
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);
}

}  // namespace
}  // namespace Quorin

/*
 * Checks the survival pass through its static calls: spent stamina turns into pass levels, and
 * each reward track reports a level as claimed, ready or in progress from its own last claimed
 * index. The fixture keeps the preferences in a temporary store, and a restart reopens that store
 * before the pass is initialised again, so later checks see what was saved.
 */
#include "Helper/SurvivalPassStore.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/PrefStore.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::PrefStore;

class SurvivalPassStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SurvivalPassStore::init(); }
    void restart() {
        prefs.reopen();
        SurvivalPassStore::init();
    }

    test::TempPrefStore prefs;
};

TEST_F(SurvivalPassStoreTest, LevelsFollowTheSpentStamina) {
    // A level costs 30 stamina: 65 gives 65 / 30 = 2 full levels with 5 towards the third, while
    // 29 is still level 0.
    const struct {
        int spent, levels, progress;
    } cases[] = {{0, 0, 0}, {29, 0, 29}, {30, 1, 0}, {65, 2, 5}, {900, 30, 0}};
    for (const auto& c : cases) {
        // Lets each case count from 0 instead of from the stamina of the case before.
        SurvivalPassStore::resetSurvivalPass();
        SurvivalPassStore::onSpendStamina(c.spent);
        EXPECT_EQ(SurvivalPassStore::nextPassIndexRounded(), c.levels) << c.spent;
        EXPECT_EQ(SurvivalPassStore::currentLevelStaminaProgress(), c.progress) << c.spent;
        EXPECT_FLOAT_EQ(SurvivalPassStore::nextPassIndex(), c.spent / 30.0f);
    }
}

TEST_F(SurvivalPassStoreTest, EachTrackRemembersItsLastClaimAcrossARestart) {
    EXPECT_EQ(SurvivalPassStore::lastClaimedPassFreeIndex(), -1);
    SurvivalPassStore::onSpendStamina(65);
    for (int level : {0, 1}) {
        EXPECT_EQ(SurvivalPassStore::getPassFreeRewardStatus(level), ClaimStatus::ReadyClaim);
        EXPECT_EQ(SurvivalPassStore::getPassVipRewardStatus(level), ClaimStatus::ReadyClaim);
    }
    EXPECT_EQ(SurvivalPassStore::getPassFreeRewardStatus(2), ClaimStatus::InProgress);

    // Two levels are reached, so indexes 0 and 1 can be claimed. Each track gets a different last
    // index (free 0, premium 1, vip still -1), so tracks sharing a key would show up after the
    // restart.
    SurvivalPassStore::setLastClaimedPassFreeIndex(0);
    SurvivalPassStore::setLastClaimedPassPremiumIndex(1);
    SurvivalPassStore::setPurchasedVipPack();
    restart();
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 65);
    EXPECT_EQ(SurvivalPassStore::nextPassIndexRounded(), 2);
    EXPECT_EQ(SurvivalPassStore::getPassFreeRewardStatus(0), ClaimStatus::Claimed);
    EXPECT_EQ(SurvivalPassStore::getPassFreeRewardStatus(1), ClaimStatus::ReadyClaim);
    EXPECT_EQ(SurvivalPassStore::getPassVipRewardStatus(0), ClaimStatus::ReadyClaim);
    EXPECT_EQ(SurvivalPassStore::getPassPremiumRewardStatus(1), ClaimStatus::Claimed);
    EXPECT_EQ(SurvivalPassStore::lastClaimedPassVipIndex(), -1);
    EXPECT_TRUE(SurvivalPassStore::isPurchasedVipPack());
    EXPECT_FALSE(SurvivalPassStore::isPurchasedPremiumPack());
}

TEST_F(SurvivalPassStoreTest, ResetStartsOverAndForgetsThePurchases) {
    SurvivalPassStore::onSpendStamina(95);
    SurvivalPassStore::setLastClaimedPassVipIndex(2);
    SurvivalPassStore::setPurchasedVipPack();
    SurvivalPassStore::setPurchasedPremiumPack();
    SurvivalPassStore::resetSurvivalPass();
    // Shows that the reset itself was saved. The premium purchase key is removed, not just set to
    // false.
    restart();
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 0);
    EXPECT_EQ(SurvivalPassStore::nextPassIndexRounded(), 0);
    EXPECT_EQ(SurvivalPassStore::lastClaimedPassVipIndex(), -1);
    EXPECT_FALSE(SurvivalPassStore::isPurchasedVipPack());
    EXPECT_FALSE(SurvivalPassStore::isPurchasedPremiumPack());
    EXPECT_FALSE(PrefStore::hasKey(std::string(SurvivalPassStore::kPurchasedPremiumKey)));
}

}  // namespace
}  // namespace Quorin

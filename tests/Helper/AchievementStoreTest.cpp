/*
 * Tests the static achievement counters and reward claims, which are kept in the preference store
 * and must survive a restart. Passing nights or days raises a family of achievements to the
 * highest value seen, while kills and unlocked heroes add to theirs. The hero counters are also
 * seeded once per install from the heroes already owned, which needs a running HeroManager. The
 * fixture starts one for each test, and restart() followed by startHeroes() stands for a new
 * session.
 */
#include "Helper/AchievementStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/Device.h"
#include "Framework/Utility/InitScript.h"
#include "Helper/HeroManager.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin {
namespace {

using Id = AchievementId;

class AchievementStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Hero 7 is owned from the start, so seeding without further purchases gives 1. The others
        // are there for tests to mark as owned.
        for (std::int32_t id : {7, 3, 9, 12}) {
            auto h = std::make_shared<HeroAsset>();
            h->id = id;
            h->grade = HeroGrade::Magic;
            registry.listHero.push_back(h);
        }
        startHeroes();
    }
    void TearDown() override {
        // The manager goes before the base class takes its own set-up down.
        heroes.reset();
        // Undo the engine settings a start-up object applies.
        engine::Screen::reset();
        Device::reset();
        engine::Log::setEnabled(true);
        StoreTest::TearDown();
    }
    void startHeroes() {
        // The old manager has to be gone before the new one is built. With make_unique alone the
        // new one would be constructed first, and the end of the old one, which leaves
        // HeroManager::sLevel null, would come last.
        heroes.reset();
        heroes = std::make_unique<HeroManager>();
        heroes->init();
    }
    // Returns the counters in the order of the ids, so a whole family can be compared with one
    // vector.
    static std::vector<std::int32_t> steps(std::initializer_list<Id> ids) {
        std::vector<std::int32_t> out;
        for (Id id : ids) out.push_back(AchievementStore::getCurrentStep(id));
        return out;
    }

    // Declared before heroes, so it is destroyed after the manager.
    PersistenceAsset registry;
    std::unique_ptr<HeroManager> heroes;
};

// The ids of a family differ only in their goal and share one count, so the tests expect the same
// number for every id in a list: six equal values for nights and days, three for monsters and
// reapers.
const std::initializer_list<Id> kNights = {Id::PassNight1,  Id::PassNight3,  Id::PassNight5,
                                           Id::PassNight10, Id::PassNight15, Id::PassNight20};
const std::initializer_list<Id> kDays = {Id::PassDay1, Id::PassDay3, Id::PassDay5, Id::PassDay10, Id::PassDay15, Id::PassDay20};
const std::initializer_list<Id> kMonsters = {Id::KillMonster500, Id::KillMonster5000, Id::KillMonster50000};
const std::initializer_list<Id> kReapers = {Id::KillReaper10, Id::KillReaper50, Id::KillReaper100};

TEST_F(AchievementStoreTest, FamiliesShareOneCountAndAHigherValueOnlyReplacesALowerOne) {
    AchievementStore::setAchivementPassNight(5);
    AchievementStore::setAchivementPassNight(3);
    // The later, lower 3 does not replace the 5.
    EXPECT_EQ(steps(kNights), std::vector<std::int32_t>(6, 5));
    AchievementStore::setAchivementPassDay(2);
    AchievementStore::setAchivementPassDay(4);
    EXPECT_EQ(steps(kDays), std::vector<std::int32_t>(6, 4));
    AchievementStore::setAchivementKillMonster(7);
    AchievementStore::setAchivementKillMonster(7);
    // Kills are added, 7 + 7 = 14, even when the same number is reported twice.
    EXPECT_EQ(steps(kMonsters), std::vector<std::int32_t>(3, 14));
    AchievementStore::setAchivementKillReaper(2);
    EXPECT_EQ(steps(kReapers), std::vector<std::int32_t>(3, 2));
    AchievementStore::setAchivementUnlockHero();
    EXPECT_EQ(steps({Id::UnlockHero2, Id::UnlockHero5}), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(steps({Id::PassDay1, Id::CollectGemRed1, Id::None}), (std::vector<std::int32_t>{4, 0, 0}))
        << "families do not touch one another";

    AchievementStore::setStepValidateHigher(Id::PassNight1, 5);
    AchievementStore::setStepValidateHigher(Id::PassNight1, -1);
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::PassNight1), 5);
    // Unlike setStepValidateHigher(), this lowers the counter from 5 to 1.
    AchievementStore::setStep(Id::PassNight1, 1);
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::PassNight1), 1) << "setStep writes any value";
}

TEST_F(AchievementStoreTest, CountersAndClaimsSurviveARestart) {
    AchievementStore::setAchivementKillMonster(40);
    AchievementStore::setAchivementPassNight(3);
    EXPECT_FALSE(AchievementStore::isRewardClaimed(Id::PassNight3));
    // Claims belong to a single achievement, unlike the counters: claiming PassNight3 leaves
    // PassNight1 of the same family unclaimed.
    AchievementStore::setRewardClaimed(Id::PassNight3);
    restart();
    EXPECT_EQ(steps(kMonsters), std::vector<std::int32_t>(3, 40));
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::PassNight20), 3);
    EXPECT_TRUE(AchievementStore::isRewardClaimed(Id::PassNight3));
    EXPECT_FALSE(AchievementStore::isRewardClaimed(Id::PassNight1));
    const auto saved = committed();
    // Saved values are text, with a claim stored as "1". Each id has its own key, even though the
    // family's numbers agree.
    EXPECT_EQ(saved.at(AchievementStore::stepKey(Id::KillMonster5000)), "40");
    EXPECT_EQ(saved.at(AchievementStore::claimKey(Id::PassNight3)), "1");
}

TEST_F(AchievementStoreTest, CountersHoldAtTheIntRange) {
    AchievementStore::setStep(Id::KillMonster500, INT_MAX - 1);
    // A plain sum would pass INT_MAX by 4, which is undefined for signed integers; the counter
    // stops at the limit instead. The negative case mirrors it.
    AchievementStore::increaseStep(Id::KillMonster500, 5);
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::KillMonster500), INT_MAX);
    AchievementStore::setStep(Id::KillReaper10, INT_MIN + 1);
    AchievementStore::increaseStep(Id::KillReaper10, -5);
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::KillReaper10), INT_MIN);
}

TEST_F(AchievementStoreTest, HeroCountersAreSeededOnceInOneCommit) {
    HeroManager::sLevel->setOwned(3);  // with the default hero 7: two owned
    AchievementStore::seedHeroCounters();
    EXPECT_EQ(steps({Id::UnlockHero2, Id::UnlockHero5}), (std::vector<std::int32_t>{2, 2}));
    restart();
    startHeroes();
    EXPECT_EQ(steps({Id::UnlockHero2, Id::UnlockHero5}), (std::vector<std::int32_t>{2, 2}));

    HeroManager::sLevel->setOwned(9);
    HeroManager::sLevel->setOwned(12);
    // Four heroes are owned by now, but the saved flag stops a second count. Otherwise unlocks
    // already counted one by one could be counted again.
    AchievementStore::seedHeroCounters();
    EXPECT_EQ(steps({Id::UnlockHero2, Id::UnlockHero5}), (std::vector<std::int32_t>{2, 2}))
        << "a second seeding on the same install changes nothing";
}

TEST_F(AchievementStoreTest, AFailedSeedingCommitLeavesNoFlagWithoutItsCounters) {
    // The file refuses the second counter, then the process dies: what the next start finds.
    {
        // Only the second counter is refused, to show that a partly written seeding cannot leave
        // the flag behind. The block ends the refusal before the restart.
        test::RefusedKey refused(store.file(), AchievementStore::stepKey(Id::UnlockHero5));
        AchievementStore::seedHeroCounters();
    }
    restart();
    startHeroes();
    // With no flag on file the next seeding runs in full and counts the one hero owned, giving 1
    // for both ids.
    EXPECT_FALSE(engine::PrefStore::hasKey(std::string(AchievementStore::kHeroSeededKey)));

    AchievementStore::seedHeroCounters();
    EXPECT_EQ(steps({Id::UnlockHero2, Id::UnlockHero5}), (std::vector<std::int32_t>{1, 1}));
}

TEST_F(AchievementStoreTest, WithoutAHeroStoreNothingIsSeededAndTheNextStartTriesAgain) {
    heroes.reset();
    ASSERT_EQ(HeroManager::sLevel, nullptr);
    AchievementStore::seedHeroCounters();
    // Had the flag been written without a hero store, the later seeding would be skipped and the
    // counters would stay at 0.
    EXPECT_TRUE(committed().empty() || !committed().contains(std::string(AchievementStore::kHeroSeededKey)));
    startHeroes();
    AchievementStore::seedHeroCounters();
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::UnlockHero5), 1);
}

TEST_F(AchievementStoreTest, InitSeedsFromTheStartupObjectAfterItReturns) {
    engine::SceneObject::create("InitScript")->addComponent<InitScript>(InitScript::StartupPlan{});
    AchievementStore::init();
    // init() only arranges the seeding; the counter is still 0 until the scene has run its steps.
    // It needs the InitScript object to be in the scene first.
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::UnlockHero2), 0);
    step(2);
    EXPECT_EQ(AchievementStore::getCurrentStep(Id::UnlockHero2), 1);
    EXPECT_TRUE(committed().contains(std::string(AchievementStore::kHeroSeededKey)));
}

}  // namespace
}  // namespace Quorin

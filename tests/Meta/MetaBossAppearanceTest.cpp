/*
 * Drives MetaBossAppearance through OnEnemySpawnedEvent and reads the result back as the popup the
 * hub shows. SetUp builds the component into a battle scene, so each test just raises an event
 * with a rank. The tests cover which ranks open a banner, how an open banner behaves while the
 * director is paused, and its closing when the battle ends.
 */
#include "Meta/MetaBossAppearance.h"

#include <gtest/gtest.h>

#include "Popup/PopupBossAppear.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class MetaBossAppearanceTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        makeBattle([](SceneObject& root) { SceneObject::create("Banner", &root)->addComponent<MetaBossAppearance>(); });
        stepSeconds(2);
    }
    PopupBossAppear* banner() const { return hub->shownPopup<PopupBossAppear>(); }
};

TEST_F(MetaBossAppearanceTest, EliteAndBossSpawnsOpenTheirBannersNormalOnesNone) {
    struct Case {
        EnemyRank rank;
        std::string_view title;  // empty: no banner
    };
    // Normal has to come first: once the Elite case has opened its banner, nothing in the loop
    // closes it, and the null check would fail.
    for (const Case c : {Case{EnemyRank::Normal, ""}, Case{EnemyRank::Elite, MetaBossAppearance::kEliteTitle},
                         Case{EnemyRank::Boss, MetaBossAppearance::kBossTitle}}) {
        OnEnemySpawnedEvent::trigger({}, c.rank);
        if (c.title.empty()) {
            EXPECT_EQ(banner(), nullptr);
            continue;
        }
        ASSERT_NE(banner(), nullptr);
        EXPECT_EQ(banner()->title, c.title);
        EXPECT_EQ(banner()->textTitle->text, c.title);
    }
}

TEST_F(MetaBossAppearanceTest, TheBannerHoldsWhileThePauseHoldsAndClosesAfterItsTweens) {
    OnEnemySpawnedEvent::trigger({}, EnemyRank::Boss);
    PopupBossAppear* popup = banner();
    ASSERT_NE(popup, nullptr);
    director->pause();
    // Five seconds is twice the 2.5 s that are enough after the resume, so a banner whose tweens
    // kept running would be gone by now.
    stepSeconds(5);
    EXPECT_NE(banner(), nullptr) << "its tweens wait for the battle";
    EXPECT_TRUE(popup->listTween.front()->isActive());
    director->resume();
    stepSeconds(2.5);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(MetaBossAppearanceTest, TheBannerGoesWhenTheBattleEnds) {
    OnEnemySpawnedEvent::trigger({}, EnemyRank::Elite);
    ASSERT_NE(banner(), nullptr);
    director->endGame(BattleResult::Lose);
    stepSeconds(0.5);
    EXPECT_EQ(banner(), nullptr);
}

}  // namespace
}  // namespace Quorin::test

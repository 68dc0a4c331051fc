/*
 * Steps a simulated battle through its rounds and checks what the wave display and the boss panel
 * show. The fixture builds both components by hand under the battle root and keeps raw pointers to
 * them, which hold only while that battle exists. Each test sets its stage values or stage id
 * first, then calls makeWave(), then steps to a round or to a moment inside one and reads texts,
 * active flags and slider values.
 */
#include "Meta/MetaWaveProgress.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/UiBossHp.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class MetaWaveProgressTest : public BattleHudTest {
protected:
    // Both components get their parts here in code instead of from a scene file, so a part they
    // come to need must be created and assigned here too.
    void makeWave() {
        makeBattle([this](SceneObject& root) {
            SceneObject* o = SceneObject::create("Wave", &root).get();
            wave = o->addComponent<MetaWaveProgress>();
            wave->textWaveProgress = SceneObject::create("Text", o)->addComponent<engine::Text>();
            wave->progressBarWave = SceneObject::create("Bar", o)->addComponent<engine::Slider>();
            wave->markerRoundBoss = SceneObject::create("Marker", o);
            wave->buttonNextWave = SceneObject::create("Next", o);
            SceneObject* panel = SceneObject::create("Boss", o).get();
            boss = panel->addComponent<UiBossHp>();
            boss->sliderHp = SceneObject::create("Slider", panel)->addComponent<engine::Slider>();
            boss->textHpLeft = SceneObject::create("Hp", panel)->addComponent<engine::Text>();
            boss->textTimeLeft = SceneObject::create("Time", panel)->addComponent<engine::Text>();
            // The panel starts hidden, so finding it active in the boss round means that the
            // battle switched it on.
            panel->setActive(false);
            wave->uiBossHp = boss;
        });
    }
    const std::string& text() const { return wave->textWaveProgress->text; }
    bool buttonShown() const { return wave->buttonNextWave->activeSelf(); }
    // Steps to the share p of the current round.
    void stepToShare(float p) {
        // Works back from the end of the round. If a 40 s round ends at battle time 100, a share
        // of 0.3 gives 100 - 40 * 0.7 = 72. Within one round the tests ask for rising shares, as
        // the battle is only stepped forward.
        const float end = director->nextRoundTime();
        stepUntilBattleTime(end - static_cast<float>(stage->roundDuration) * (1 - p));
    }

    MetaWaveProgress* wave = nullptr;
    UiBossHp* boss = nullptr;
};

TEST_F(MetaWaveProgressTest, RoundTextAnnouncesTheBossOneRoundEarlyWhenTheShownCountLeavesItOut) {
    struct Case {
        int waveBonusRoundRange;
        std::map<int, std::string> texts;  // round id -> text when it starts
    };
    const Case cases[] = {
        // 10 % 3 leaves 1: nine rounds are shown, and round 9 already says boss.
        {3, {{1, "WAVE 1/9"}, {8, "WAVE 8/9"}, {9, "BOSS WAVE"}, {10, "BOSS WAVE"}}},
        // 10 % 4 leaves 2: all ten are shown, and only the boss round says boss.
        {4, {{1, "WAVE 1/10"}, {9, "WAVE 9/10"}, {10, "BOSS WAVE"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waveBonusRoundRange);
        stage->waveBonusRoundRange = c.waveBonusRoundRange;
        makeWave();
        step();
        // Before round 1 the count stands at zero: the first five characters of "WAVE 1/9" are
        // "WAVE ", which gives "WAVE 0/9" when nine rounds are shown.
        EXPECT_EQ(text(), c.texts.at(1).substr(0, 5) + "0/" + std::to_string(wave->maxDisplayRound()));
        for (const auto& [round, expected] : c.texts) {
            // The map iterates by rising round id, so the battle can be stepped straight from one
            // entry to the next.
            stepUntilRound(round);
            EXPECT_EQ(text(), expected) << "round " << round;
            // Marker and panel follow the real boss round, not the text: with a range of 3, round
            // 9 already reads "BOSS WAVE" while both are still off.
            EXPECT_EQ(wave->markerRoundBoss->activeSelf(), round == 10);
            EXPECT_EQ(boss->owner()->activeSelf(), round == 10);
        }
        // The old battle goes before the next case builds its own. wave and boss dangle from here
        // until makeWave() sets them again.
        SceneObject::destroy(battle);
        step();
    }
}

TEST_F(MetaWaveProgressTest, NextWaveShowsBetweenAQuarterAndTheEndOnceARound) {
    GameSession::setStageId(5, 1);
    makeWave();
    stepUntilRound(1);
    struct Case {
        float share;
        bool shown;
    };
    // The shares lie on both sides of the quarter mark: hidden at 0.2, shown at 0.3 and still
    // shown at 0.9.
    for (const Case c : {Case{0.2f, false}, Case{0.3f, true}, Case{0.9f, true}}) {
        stepToShare(c.share);
        EXPECT_EQ(buttonShown(), c.shown) << c.share;
        // Stepping can end slightly past the requested moment, so the bar is compared within one
        // hundredth.
        EXPECT_NEAR(wave->progressBarWave->value(), c.share, 0.01f);
    }
    // The handler is called directly and no step follows before the check, so the round has to
    // change inside the call itself.
    wave->onClickButtonNextWave();
    EXPECT_EQ(director->roundId(), 2) << "the next round starts at once";
    step();
    EXPECT_FALSE(buttonShown());
    // Half of a round lies well inside the range where the button showed before, so only the early
    // start of round 2 can keep it hidden. Round 3 begins by itself and brings the button back.
    stepToShare(0.5f);
    EXPECT_FALSE(buttonShown()) << "not again in a round started early";
    stepUntilRound(3);
    stepToShare(0.5f);
    EXPECT_TRUE(buttonShown());
}

TEST_F(MetaWaveProgressTest, NextWaveNeverShowsInADungeon) {
    GameSession::setStageId(1001, 0);
    makeWave();
    for (int round = 1; round <= 3; ++round) {
        stepUntilRound(round);
        for (float p : {0.3f, 0.6f, 0.95f}) {
            stepToShare(p);
            EXPECT_FALSE(buttonShown()) << round << " " << p;
        }
    }
}

TEST_F(MetaWaveProgressTest, BossPanelShowsNoBossTextThenHitPointsAndTheTimeRoundedUp) {
    stage->totalRounds = 2;
    stage->bossRoundId = 2;
    stage->bossDuration = 75;
    makeWave();
    // The boss round is still ahead, so the panel shows the whole boss duration: 75 s reads as
    // 01:15.
    step();
    EXPECT_EQ(boss->textTimeLeft->text, "01:15");
    EXPECT_EQ(boss->textHpLeft->text, UiBossHp::kNoBossText);
    // 0.25 is neither empty nor full, so a refresh that wrote either end of the slider would be
    // noticed.
    boss->sliderHp->setValue(0.25f);
    boss->onBattleFrame();
    EXPECT_EQ(boss->sliderHp->value(), 0.25f) << "without a boss the slider is left alone";
    EXPECT_EQ(boss->textTimeLeft->text, "01:15");

    stepUntilRound(2);
    ASSERT_TRUE(boss->owner()->activeSelf());
    // The boss can appear some steps after its round begins. The wait gives up after 300 steps,
    // and the assertion below then stops the test before the null pointer is used.
    for (int i = 0; i < 300 && !player->finalBoss(); ++i) step();
    Enemy* enemy = player->finalBoss();
    ASSERT_NE(enemy, nullptr);
    // updateHp() takes a signed change: a quarter of the full hit points comes off, which leaves
    // the slider near 0.75.
    enemy->updateHp(-enemy->stat().hp / 4);
    step();
    EXPECT_EQ(boss->textHpLeft->text, std::to_string(enemy->hp()) + "/" + std::to_string(enemy->stat().hp));
    EXPECT_NEAR(boss->sliderHp->value(), 0.75f, 0.001f);
    // Whole seconds rounded up: 60.5 s left show as 61, 59.99 s as 60.
    stepUntilBattleTime(director->roundBossStartTime() + 14.5f);
    // Guards the text check below: 75 - 14.5 leaves 60.5 s, and had the steps run on to 60 or
    // less, 01:01 would no longer be the right text.
    EXPECT_GT(director->getBossTimeLeft(), 60.0f);
    EXPECT_EQ(boss->textTimeLeft->text, "01:01");
    stepUntilBattleTime(director->roundBossStartTime() + 15.0f);
    EXPECT_EQ(boss->textTimeLeft->text, "01:00");
}

// The boss's death ends the battle, so no later step redraws the panel: it empties as the boss dies.
TEST_F(MetaWaveProgressTest, BossPanelEmptiesWhenTheBossDies) {
    stage->totalRounds = 2;
    stage->bossRoundId = 2;
    makeWave();
    stepUntilRound(2);
    for (int i = 0; i < 300 && !player->finalBoss(); ++i) step();
    Enemy* enemy = player->finalBoss();
    ASSERT_NE(enemy, nullptr);
    // Takes off all but 12 hit points, so the boss is still alive and the later drop to 0 comes
    // from die(), not from this damage.
    enemy->updateHp(-(enemy->stat().hp - 12));
    step();
    EXPECT_EQ(boss->textHpLeft->text, "12/" + std::to_string(enemy->stat().hp));
    enemy->die(player);
    step(3);
    EXPECT_EQ(director->gamePhase(), BattlePhase::Ended);
    EXPECT_EQ(boss->textHpLeft->text, "0/" + std::to_string(enemy->stat().hp));
    EXPECT_FLOAT_EQ(boss->sliderHp->value(), 0);
}

}  // namespace
}  // namespace Quorin::test

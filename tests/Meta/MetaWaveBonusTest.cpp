/*
 * Plays battles with MetaWaveBonus to check in which rounds a choice is offered, when it turns
 * into a curse, and how the history lists the choices made. The director's rounds trigger the
 * offers, the hub holds the popups, and the stage asset, shared by the test and the director,
 * carries the range and the boss round. playBattle() steps through a battle, closes every choice
 * and returns the list of offers for the tests to compare. The history tests call the component
 * directly and need no running battle.
 */
#include "Meta/MetaWaveBonus.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/PlayerMain.h"
#include "Helper/GameSession.h"
#include "Meta/ILvWaveBonusHistory.h"
#include "Popup/PopupCurse.h"
#include "Popup/PopupWaveBonus.h"
#include "tests/Framework/Ui/PopupFixture.h"

namespace Quorin::test {
namespace {

constexpr const char* kRowTemplate = "Test/ILvWaveBonusHistory";
const engine::Color kRed{1, 0, 0, 1}, kPink{1, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1}, kLime{0.5f, 1, 0.5f, 1},
    kBlue{0, 0, 1, 1}, kSky{0.5f, 0.5f, 1, 1};

class MetaWaveBonusTest : public HubTest {
protected:
    struct Offer {
        int roundId;
        bool curse;
        // Lets two whole lists of offers be compared in one check.
        bool operator==(const Offer&) const = default;
    };

    void SetUp() override {
        HubTest::SetUp();
        // The history rows are made from this template, so it must hold the two labels that the
        // tests read back.
        engine::TemplateStore::registerTemplate(kRowTemplate, [](SceneObject& root) {
            auto* row = root.addComponent<ILvWaveBonusHistory>();
            row->textName = SceneObject::create("Name", &root)->addComponent<engine::Text>();
            row->textEffect = SceneObject::create("Effect", &root)->addComponent<engine::Text>();
        });
        stage->totalRounds = 10;
        stage->roundDuration = 5;
        // The battle clock is what brings the offers, so the director belongs to the scene from
        // the start, though no frame has run yet.
        SceneObject* battle = SceneObject::create("Battle", canvas).get();
        director = battle->addComponent<GcBastovar>();
        director->setStageAsset(stage);
        player = SceneObject::create("Player", battle)->addComponent<PlayerMain>();

        SceneObject* holder = SceneObject::create("WaveBonus", canvas).get();
        // The holder stays inactive until colours, panel, layout and row template are set, so the
        // component wakes up complete.
        holder->setActive(false);
        meta = holder->addComponent<MetaWaveBonus>();
        meta->colorCurse = {kRed, kPink};
        meta->colorBonus = {kGreen, kLime};
        meta->colorFate = {kBlue, kSky};
        SceneObject* panel = SceneObject::create("PanelHistory", holder).get();
        meta->panelHistory = panel->addComponent<engine::CanvasGroup>();
        meta->layoutItemHistory = SceneObject::create("Layout", panel);
        meta->markerNoHistory = SceneObject::create("NoHistory", panel);
        meta->templateItemHistory = engine::TemplateStore::load(kRowTemplate);
        // The panel starts closed; the tween test opens it from this state.
        panel->setActive(false);
        holder->setActive(true);
    }
    void TearDown() override {
        // The template registry outlives the test, and the next SetUp registers the same name
        // again.
        engine::TemplateStore::unregister(kRowTemplate);
        // The endless stage and the speeds other than 1 are set in GameSession, where they would
        // leak into the next test.
        GameSession::setStageId(0, 0);
        GameSession::setTimeScale(1);
        HubTest::TearDown();
    }

    // Plays the whole battle, closing each choice as soon as it is open; notes each offer with
    // the round it came in and checks that it came 1.1 s of engine time after the round began.
    std::vector<Offer> playBattle() {
        std::vector<Offer> offers;
        // Starts at 0, so that entering round 1 counts as a change as well and sets its start
        // time.
        int lastRound = 0;
        double roundStart = 0;
        // A fixed 9600 frames instead of a loop until the last round, so a battle that gets stuck
        // still ends here and fails the round check below.
        for (int frame = 0; frame < 120 * 80; ++frame) {
            step();
            if (director->roundId() != lastRound) {
                lastRound = director->roundId();
                roundStart = engine::Time::timeAsDouble();
            }
            Popup* open = nullptr;
            // livePopup() looks the popup up with at(), so the hub is first asked whether that
            // type is shown.
            if (hub->isAlreadyShown<PopupWaveBonus>()) open = livePopup<PopupWaveBonus>();
            if (hub->isAlreadyShown<PopupCurse>()) {
                EXPECT_EQ(open, nullptr) << "two choices at once";
                open = livePopup<PopupCurse>();
            }
            // A closing popup can stay visible for some more frames; without this test the same
            // offer would be noted again in each of them.
            if (!open || open->isClosing()) continue;
            EXPECT_TRUE(director->isPaused());
            // The round change and the popup are each noticed at the end of a frame, hence a
            // tolerance of two frames.
            EXPECT_NEAR(engine::Time::timeAsDouble() - roundStart, MetaWaveBonus::kOfferDelaySeconds, 2 * kFrame)
                << "round " << lastRound;
            // The two kinds of choice share the base Popup, so the cast tells them apart: null
            // means a wave bonus.
            offers.push_back({director->roundId(), dynamic_cast<PopupCurse*>(open) != nullptr});
            open->Close();
        }
        EXPECT_EQ(director->roundId(), stage->totalRounds);
        return offers;
    }
    template <typename T>
    Popup* livePopup() const {
        // The return type depends on T, so the call to getComponent needs the word template to
        // compile.
        return hub->popupCache().at(CanvasGlobal::cacheKey<T>(std::nullopt))->template getComponent<T>();
    }
    std::vector<ILvWaveBonusHistory*> rows() const {
        // The argument true takes in inactive objects. The rows are counted while the history
        // panel is still closed, where they would be missed otherwise.
        return meta->layoutItemHistory->getComponentsInChildren<ILvWaveBonusHistory>(true);
    }

    std::shared_ptr<StageAsset> stage = std::make_shared<StageAsset>();
    GcBastovar* director = nullptr;
    PlayerMain* player = nullptr;
    MetaWaveBonus* meta = nullptr;
};

struct OfferCase {
    int range;
    int bossRoundId;
    float speed;
    // The rounds expected to bring an offer: multiples of the range from round 2 on, without the
    // boss round. Range 3 with boss round 9 gives 3 and 6, since 9 is left out; range 1 with boss
    // round 10 gives 2 to 9; range 0 gives none.
    std::vector<int> rounds;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OfferCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << "range " << c.range << ", boss round " << c.bossRoundId << ", speed " << c.speed;
}

// Adds the parameter to the existing fixture, so the single tests below can go on using that
// fixture without one.
class MetaWaveBonusOfferTest : public MetaWaveBonusTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MetaWaveBonusOfferTest, OffersComeOnTheRangesRoundsButNeverTheBossRound) {
    const OfferCase& c = GetParam();
    // The director already holds this asset, but no frame has run, so changes made here still
    // count for the whole battle.
    stage->waveBonusRoundRange = c.range;
    stage->bossRoundId = c.bossRoundId;
    step(24);  // past the opening, which sets the speed to 1
    GameSession::setTimeScale(c.speed);
    std::vector<Offer> expected;
    // Outside the endless dungeon no offer is a curse, so the flag is false in each expected
    // entry.
    for (int r : c.rounds) expected.push_back({r, false});
    EXPECT_EQ(playBattle(), expected);
    EXPECT_EQ(meta->offerCount, static_cast<int>(c.rounds.size()));
}

INSTANTIATE_TEST_SUITE_P(Ranges, MetaWaveBonusOfferTest,
                         ::testing::Values(OfferCase{3, 9, 1, {3, 6}}, OfferCase{2, 10, 1, {2, 4, 6, 8}},
                                           // The delay is battle time scaled to the same engine time.
                                           OfferCase{2, 10, 3, {2, 4, 6, 8}},
                                           OfferCase{1, 10, 1, {2, 3, 4, 5, 6, 7, 8, 9}}, OfferCase{0, 10, 1, {}}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             // A test name may hold just letters and digits and must be unique.
                             // The speed is cast to int because a float would bring in a dot, and
                             // it is needed in the name to tell the two cases with range 2 and
                             // boss round 10 apart.
                             const OfferCase& c = info.param;
                             return "Range" + std::to_string(c.range) + "Boss" + std::to_string(c.bossRoundId) +
                                    "Speed" + std::to_string(static_cast<int>(c.speed));
                         });

TEST_F(MetaWaveBonusTest, TheEndlessDungeonTurnsEveryThirdOfferIntoACurse) {
    stage->waveBonusRoundRange = 1;
    stage->bossRoundId = 10;
    // Set before the first frame is stepped, so the battle counts as endless from its first round.
    GameSession::setStageId(3001, 1);
    ASSERT_TRUE(GameSession::isModeDungeonEndless());
    std::vector<Offer> expected;
    // With range 1 the first offer comes in round 2, so r - 1 is the number of the offer. Offers 3
    // and 6 are curses, which puts them in rounds 4 and 7.
    for (int r = 2; r <= 9; ++r) expected.push_back({r, (r - 1) % 3 == 0});
    EXPECT_EQ(playBattle(), expected);
}

TEST_F(MetaWaveBonusTest, EachChoiceGivesOneHistoryRowInItsKindsColours) {
    EXPECT_TRUE(meta->markerNoHistory->activeSelf());
    WaveBonusAsset bonus;
    bonus.description = "Attack +{0}%";
    // Values are stored as fractions and shown as percentages: 0.1 fills the placeholder as 10.
    bonus.value1 = 0.1f;
    CurseAsset curse;
    curse.description = "Enemies +{0}% speed";
    curse.value1 = 0.2f;
    FateAsset fate;
    fate.description = "Magic +{0}%";
    fate.value1 = 0.3f;

    meta->onPickWaveBonus(bonus);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(meta->markerNoHistory->activeSelf());
    meta->onGetCursed(curse);  // the row comes through the player's event
    ASSERT_EQ(rows().size(), 2u);
    OnBonusAssetAddedEvent::trigger(&fate);  // what the player raises for a fate card
    ASSERT_EQ(rows().size(), 3u);

    const struct {
        std::string_view name, effect;
        engine::Color nameColor, effectColor;
    } expected[] = {
        {ILvWaveBonusHistory::kLabelWaveBonus, "Attack +10%", kGreen, kLime},
        {ILvWaveBonusHistory::kLabelCurse, "Enemies +20% speed", kRed, kPink},
        {ILvWaveBonusHistory::kLabelFate, "Magic +30%", kBlue, kSky},
    };
    // Rows are compared by position, so the history must list the choices in the order they were
    // made, oldest first.
    for (std::size_t i = 0; i < 3; ++i) {
        const ILvWaveBonusHistory* row = rows()[i];
        EXPECT_EQ(row->textName->text, expected[i].name);
        EXPECT_EQ(row->textEffect->text, expected[i].effect);
        EXPECT_EQ(row->textName->color, expected[i].nameColor);
        EXPECT_EQ(row->textEffect->color, expected[i].effectColor);
    }
}

TEST_F(MetaWaveBonusTest, TheHistoryPanelPopsInAndIsHiddenAfterItsTween) {
    meta->onClickButtonWaveBonus();
    SceneObject* panel = meta->panelHistory->owner();
    EXPECT_TRUE(panel->activeSelf());
    // Read before a frame is stepped: the panel is active at once but still at its small starting
    // scale.
    EXPECT_FLOAT_EQ(panel->localScale().x, MetaWaveBonus::kPanelHiddenScale);
    // Forty frames have to cover the whole tween, because the scale and the alpha are compared
    // with their end values.
    step(40);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
    EXPECT_FLOAT_EQ(meta->panelHistory->alpha, 1);
    meta->hidePanelHistory();
    step(40);
    // The panel is switched off at the end of the fade and not at the call, so this needs the
    // frames stepped above.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(meta->panelHistory->alpha, 0);
}

}  // namespace
}  // namespace Quorin::test

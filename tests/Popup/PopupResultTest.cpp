/*
 * Plays battles to a chosen round, ends them and checks what the result popup shows and what the
 * stores keep. The battle's end settles rewards, progress and quest in one commit, a second before
 * the popup opens; doubling and leaving are separate later steps. Many checks reopen the store
 * file and drop the cached currencies before reading, which tells committed values from those only
 * in memory. The fixture supplies a content registry, relics, a daily quest and a 20-round stage,
 * and counts interstitials from the ad events.
 */
#include "Popup/PopupResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/SceneNames.h"
#include "Helper/CurrencyStore.h"
#include "Helper/DungeonManager.h"
#include "Helper/HeroManager.h"
#include "Helper/RelicManager.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Helper/UserProfile.h"
#include "Popup/ItemResultReward.h"
#include "Popup/PopupBuyStamina.h"
#include "Helper/StoreBindings.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

struct Grant {
    RewardType type;
    std::int32_t amount;
    bool operator==(const Grant&) const = default;
};

// Keeps the order and doesn't merge equal types, so a comparison also pins the sequence of the
// rewards.
std::vector<Grant> grants(const std::vector<PackageItem>& lines) {
    std::vector<Grant> out;
    for (const auto& l : lines) out.push_back({l.rewardType, l.amount});
    return out;
}

class PopupResultTest : public BattleHudTest, public EventListener<AdActionEvent> {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        resetAllCurrencies();
        StoreBindings::bind();
        TimedRewardManager::lateInit();
        StageProgress::init();  // reads the fresh store
        for (HeroGrade grade : {HeroGrade::Common, HeroGrade::Magic, HeroGrade::Rare, HeroGrade::Epic,
                                HeroGrade::Legendary, HeroGrade::Mythic}) {
            // One relic per grade under the same id, so whichever grade a win draws, its cards
            // land on kRelicId and the tests needn't know the draw.
            auto relic = std::make_shared<RelicAsset>();
            relic->id = kRelicId;
            relic->grade = grade;
            registry.listRelic.push_back(relic);
        }
        relics.init();
        relics.lateInit();
        auto quest = std::make_shared<QuestAsset>();
        quest->timedInfo = {TimedRewardId::QdWinStage1, TimedStyle::FixedHour, 0, 4, TimedCycle::Daily};
        registry.listQuestAsset.push_back(quest);
        // Run again because the quest joined the registry after the first call; TearDown clears
        // the list and calls it once more so the quest isn't carried into the next test.
        TimedRewardManager::lateInit();
        dungeons.init();
        AdHelper::adShowingCount = 0;
        PurchaseManager::init();
        // With 20 rounds, each passed round is worth 5 % of the rewards on a loss.
        stage->totalRounds = 20;
        stage->bossRoundId = 20;
        stage->listReward = {PackageItem(RewardType::Gold, 100, 0), PackageItem(RewardType::Diamond, 20, 0)};
        // Stage id 3 has progress index 2, hence the key StageMaxPassedWave_2 and a reached index
        // of 3 once it is won.
        GameSession::setStageId(3, 1);
        EventBus::AddListener<AdActionEvent>(this);
    }
    void TearDown() override {
        // The bus was handed this fixture, so it must let go before the object is destroyed.
        EventBus::RemoveListener<AdActionEvent>(this);
        registry.listQuestAsset.clear();
        TimedRewardManager::lateInit();
        AdHelper::adShowingCount = 0;
        resetAllCurrencies();
        BattleHudTest::TearDown();
    }
    void OnEvent(AdActionEvent e) override {
        if (e.adFormat == AdFormat::Interstitial && e.adAction == AdActionEvent::AdAction::Show) ++interstitials;
    }

    // Plays to round `round` and ends the battle; its result screen is a second away.
    void endAt(int round, BattleResult result) {
        makeBattle();
        stepUntilRound(round);
        // A win comes from the boss's death whatever the round, so a test can also win in round 4;
        // a loss comes from quitting.
        result == BattleResult::Win ? director->onBossDied() : director->quitGame();
    }
    // Plays to round `round`, ends the battle and lets the result set itself up.
    PopupResult* finishAt(int round, BattleResult result) {
        endAt(round, result);
        // Just past the one-second delay; the extra frame afterwards lets the popup set itself up
        // before a test reads its fields. The pointer is null when no result opened, so tests that
        // use it assert it first.
        stepSeconds(1.1);
        PopupResult* popup = hub->shownPopup<PopupResult>();
        step();
        return popup;
    }
    // Even with ads skipped, the show event is still raised, which is what lets a test count an
    // interstitial.
    static void skipAllAds() {
        auto* init = SceneObject::create("init")->addComponent<InitScript>(InitScript::StartupPlan{});
        init->skipAllAds = true;
    }
    // A restart of the app: the store read again from its file by every store the result writes.
    void restart() {
        // The file has to be reopened first, because the calls after it rebuild their state from
        // what it holds; the other way round they would load the old values again.
        store.reopen();
        resetAllCurrencies();
        StageProgress::init();
        TimedRewardManager::lateInit();
        relics.init();
        relics.lateInit();
        dungeons.init();
    }
    static int questWinsLeft() {
        return TimedRewardManager::getRewardSnapshot(TimedRewardId::QdWinStage1, false).availableCount;
    }
    static int doublesLeft() {
        return TimedRewardManager::getRewardSnapshot(TimedRewardId::ResultDouble, false).availableCount;
    }

    static constexpr std::int32_t kRelicId = 9;
    // Declared before the managers, so it is built before them and destroyed after them.
    TempPrefStore store;
    PersistenceAsset registry;
    RelicManager relics;
    DungeonManager dungeons;
    int interstitials = 0;
};

TEST_F(PopupResultTest, ALossScalesTheRewardsAndStillSavesTheBestWave) {
    // Quitting in round 4 means three rounds passed: 100 gold becomes 15, 20 diamonds become 3,
    // and the best wave saved is 3.
    PopupResult* popup = finishAt(4, BattleResult::Lose);  // round index 3 of 20: 15 %
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isWin);
    EXPECT_EQ(grants(popup->listReward), (std::vector<Grant>{{RewardType::Gold, 15}, {RewardType::Diamond, 3}}));
    store.reopen();
    resetAllCurrencies();
    EXPECT_EQ(GoldCurrency::value(), 15);
    EXPECT_EQ(DiamondCurrency::value(), 3);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(2), 3);
    EXPECT_EQ(StageProgress::reachedIndex(), 0) << "a loss opens no stage";
    EXPECT_FALSE(popup->nodeNextStage_Retry->isPositive()) << "retry, not next stage";
    stepSeconds(0.5);
    EXPECT_EQ(popup->panelReward->listItemReward().size(), 2u);
}

TEST_F(PopupResultTest, DungeonRewardsShrinkOnALossExceptInTheTimeDungeon) {
    const struct {
        std::int32_t stageId;
        RewardType type;
        int min, max;
    } cases[] = {
        {1001, RewardType::Gold, 120, 180},  // 800-1200 at wave 1, times 15 %
        {3001, RewardType::TimeRune, 2, 2},  // 0.5 a round at round 4, not reduced
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageId);
        GameSession::setStageId(c.stageId, c.stageId);
        PopupResult* popup = finishAt(4, BattleResult::Lose);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->listReward.size(), 1u);
        EXPECT_EQ(popup->listReward[0].rewardType, c.type);
        EXPECT_GE(popup->listReward[0].amount, c.min);
        EXPECT_LE(popup->listReward[0].amount, c.max);
        popup->Close();
        // finishAt builds a new battle on each pass, so the old one is taken away first.
        SceneObject::destroy(battle);
        step();
    }
}

TEST_F(PopupResultTest, DoublingAWinGrantsAllButTheRelicOnceAndSkipsTheInterstitial) {
    FreeAdTicketCurrency::setValue(2, true);
    PopupResult* popup = finishAt(20, BattleResult::Win);
    ASSERT_NE(popup, nullptr);
    // The stage lists two rewards; the win adds the relic as the third.
    ASSERT_EQ(popup->listReward.size(), 3u);
    EXPECT_EQ(grants({popup->listReward[0], popup->listReward[1]}),
              (std::vector<Grant>{{RewardType::Gold, 100}, {RewardType::Diamond, 20}}));
    EXPECT_EQ(popup->listReward[2].rewardType, RewardType::Relic);
    const std::int32_t relicCards = relics.sReserveCard->getReservedCards(kRelicId);
    EXPECT_EQ(relicCards, popup->listReward[2].amount - 1) << "the first card owns the relic";
    EXPECT_EQ(StageProgress::reachedIndex(), 3) << "the next stage opens";
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(2), 20);
    ASSERT_EQ(doublesLeft(), 3);

    popup->onClickButtonDoubleReward();
    popup->onClickButtonDoubleReward();  // paid with the second ticket, were it taken
    EXPECT_TRUE(popup->isDoubled);
    EXPECT_FALSE(popup->buttonDouble->interactable());
    // Doubling has its own commit, which adds the single amounts once more: 100 + 100 gold and 20
    // + 20 diamonds, for one ticket and one of the three doubles.
    store.reopen();
    resetAllCurrencies();
    EXPECT_EQ(GoldCurrency::value(), 200);
    EXPECT_EQ(DiamondCurrency::value(), 40);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1);
    EXPECT_EQ(doublesLeft(), 2);
    EXPECT_EQ(relics.sLevel->getLevel(kRelicId), 1);
    EXPECT_EQ(relics.sReserveCard->getReservedCards(kRelicId), relicCards) << "the relic is not doubled";
    stepSeconds(1);
    for (const auto& row : popup->panelReward->listItemReward()) {
        // A row keeps its single amount as data and doubles only the text, so 100 is shown as
        // "200"; the relic is left out of this check.
        if (row->packageReward().rewardType == RewardType::Relic) continue;
        EXPECT_EQ(row->rewardIcon()->textAmount->text, std::to_string(row->packageReward().amount * 2));
    }

    skipAllAds();
    bool lobby = false;
    engine::SceneManager::registerScene(std::string(SceneNames::lobby), [&lobby] { lobby = true; });
    // The lobby button takes a click at its centre.
    engine::Input::click(engine::uiWorldRect(*popup->owner()->findChild("Panel/ButtonConfirm")).center());
    // This frame takes the click, so leaving for the lobby has already begun when the retry
    // arrives.
    step();
    popup->onClickButtonRetry();  // a second way out is ignored
    stepSeconds(2);
    EXPECT_TRUE(lobby);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneNames::lobby);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(PopupResultTest, LeavingWithoutDoublingShowsTheInterstitial) {
    skipAllAds();
    PopupResult* popup = finishAt(20, BattleResult::Win);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->nodeNextStage_Retry->itemPositive->activeSelf()) << "stage 4 is not in the content";
    // Added only after the popup has found no next stage to offer, so the button is still hidden
    // and its handler is called directly.
    registry.mapStageAsset[4] = std::make_shared<StageAsset>();
    bool battleLoaded = false;
    engine::SceneManager::registerScene(std::string(SceneNames::battle), [&battleLoaded] { battleLoaded = true; });
    popup->onClickButtonNextStage();
    stepSeconds(2);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(battleLoaded);
    EXPECT_EQ(GameSession::stageId(), 4);
}

TEST_F(PopupResultTest, TheRewardsAndTheProgressAreOneCommit) {
    // The wave record is refused while gold is not, yet the 15 gold must not arrive either.
    RefusedKey refused(store.file(), "StageMaxPassedWave_2");
    finishAt(4, BattleResult::Lose);
    store.reopen();
    resetAllCurrencies();
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(2), 0);
}

// The app dies in the second between the battle's end and its result screen, or the end's commit
// is refused: a restart shows the quest win, the game count, the rewards and the stage opened
// together, or none of them.
TEST_F(PopupResultTest, AWonBattleIsSettledInOneCommitAtItsEnd) {
    const std::string refusals[] = {TimedRewardManager::remainingKey(TimedRewardId::QdWinStage1),
                                    std::string(StageProgress::kCompleteGameCountKey),
                                    std::string(StageProgress::kReachedIndexKey), "StageMaxPassedWave_2", ""};
    const int questsBefore = questWinsLeft();
    for (const std::string& key : refusals) {
        SCOPED_TRACE(key.empty() ? "killed" : "refused " + key);
        // A refused pass must leave the file as it was. That also keeps the last pass exact: after
        // four refused wins its game count is still 1 and its gold still 100.
        const auto before = committedEntries(store.file());
        {
            std::optional<RefusedKey> refused;
            // An empty key means nothing is refused: the battle's commit goes through, and only
            // the result screen is lost.
            if (!key.empty()) refused.emplace(store.file(), key);
            endAt(20, BattleResult::Win);
            // Destroyed before the second is up, so the result popup has no chance to open.
            SceneObject::destroy(battle);
            store.reopen();  // killed before the result screen opened
        }
        step();
        restart();
        if (!key.empty()) {
            EXPECT_EQ(committedEntries(store.file()), before);
            continue;
        }
        EXPECT_EQ(questWinsLeft(), questsBefore - 1);
        EXPECT_EQ(StageProgress::getCompleteGameCount(), 1);
        EXPECT_EQ(GoldCurrency::value(), 100);
        EXPECT_EQ(DiamondCurrency::value(), 20);
        EXPECT_EQ(relics.sLevel->getLevel(kRelicId), 1);
        EXPECT_EQ(StageProgress::reachedIndex(), 3);
        EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(2), 20);
    }
}

// The double's commit refused: the restart shows the rewards once and the allowance untouched.
TEST_F(PopupResultTest, ARefusedDoubleLeavesTheSingleRewardsAndTheAllowance) {
    FreeAdTicketCurrency::setValue(1, true);
    PopupResult* popup = finishAt(20, BattleResult::Win);
    ASSERT_NE(popup, nullptr);
    const int left = doublesLeft();
    {
        // Refuses the allowance count, one of the values the double writes; the second helping and
        // the ticket's cost must fall with it.
        RefusedKey refused(store.file(), TimedRewardManager::remainingKey(TimedRewardId::ResultDouble));
        popup->onClickButtonDoubleReward();
        store.reopen();
    }
    restart();
    EXPECT_EQ(GoldCurrency::value(), 100);
    EXPECT_EQ(DiamondCurrency::value(), 20);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1);
    EXPECT_EQ(doublesLeft(), left);
}

TEST_F(PopupResultTest, RetryAndNextStagePayTheirEntryAsTheLobbyDoes) {
    StaminaStore::init();
    // Stages 4 and 1002 follow 3 and 1001; with them in the content a next stage exists, and only
    // the entry price can block it.
    registry.mapStageAsset[4] = std::make_shared<StageAsset>();
    registry.mapStageAsset[1002] = std::make_shared<StageAsset>();
    int loads = 0;
    engine::SceneManager::registerScene(std::string(SceneNames::battle), [&loads] { ++loads; });
    const auto stamina = [](int n) { StaminaStore::setStamina(n); };
    const auto tickets = [](int n) { GoldDungeonTicketCurrency::setValue(n, true); };
    const auto held = [](std::int32_t stageId) {
        // Ids above 999 are dungeon stages, paid in tickets here; the others cost stamina.
        return stageId > 999 ? GoldDungeonTicketCurrency::value() : StaminaStore::stamina();
    };
    // A stage costs 3 stamina and a gold dungeon stage one ticket: 5 leaves 2, exactly 3 is enough
    // and leaves 0, and 2 is turned down untouched.
    const struct {
        const char* name;
        std::int32_t stageId;
        BattleResult result;
        std::function<void(int)> give;
        int had, left;
        std::int32_t entered;  // 0: stays on the result
    } cases[] = {
        {"retry a stage", 3, BattleResult::Lose, stamina, 5, 2, 3},
        {"retry a stage short of stamina", 3, BattleResult::Lose, stamina, 2, 2, 0},
        {"next stage", 3, BattleResult::Win, stamina, 3, 0, 4},
        {"retry a gold dungeon stage", 1001, BattleResult::Lose, tickets, 1, 0, 1001},
        {"next gold dungeon stage without a ticket", 1001, BattleResult::Win, tickets, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession::setStageId(c.stageId, c.stageId > 999 ? c.stageId : 1);
        PopupResult* popup = finishAt(4, c.result);
        ASSERT_NE(popup, nullptr);
        // The old battle may be gone by the end of the pass, so a handle is kept to tell whether
        // there is still something to destroy.
        const engine::Handle<SceneObject> battleLeft(battle);
        // Given after the battle, so nothing earlier in the pass can change the amount.
        c.give(c.had);
        const int loadsBefore = loads;
        c.result == BattleResult::Win ? popup->onClickButtonNextStage() : popup->onClickButtonRetry();
        stepSeconds(2);
        EXPECT_EQ(held(c.stageId), c.left);
        if (c.entered) {
            EXPECT_EQ(loads, loadsBefore + 1);
            EXPECT_EQ(GameSession::stageId(), c.entered);
            continue;
        }
        EXPECT_EQ(loads, loadsBefore);
        EXPECT_EQ(hub->shownPopup<PopupResult>(), popup) << "the result stays for another try";
        Popup* offer = c.stageId > 999 ? hub->shownPopup<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket))
                                       : hub->shownPopup<PopupBuyStamina>();
        ASSERT_NE(offer, nullptr) << "the lobby's offer when short";
        offer->Close();
        popup->Close();
        if (battleLeft) SceneObject::destroy(battleLeft.get());
        step(2);
    }
}

TEST_F(PopupResultTest, TheTimeDungeonKeepsTheRoundItReachedForItsRaid) {
    // In the time dungeon the round reached counts, so a loss in round 5 scores 5, where a stage
    // would record 4 passed. The raid range is read after the restart, so it rests on the saved
    // score.
    GameSession::setStageId(3001, 3001);
    finishAt(5, BattleResult::Lose);
    restart();
    EXPECT_EQ(DungeonManager::getTimeDungeonBestScore(), 5);
    EXPECT_GT(DungeonManager::getRaidRewardRange(DungeonType::Time).max, 0);
}

TEST_F(PopupResultTest, TheShownRoundNeverPassesTheShownCount) {
    // Ten rounds with wave bonuses every three show nine: the boss round is left out.
    stage->totalRounds = 10;
    // Round 10 is the boss round and shows as 9, capped at the count; round 4 shows unchanged.
    stage->bossRoundId = 10;
    stage->waveBonusRoundRange = 3;
    const struct {
        int round;
        BattleResult result;
        const char* shown;
    } cases[] = {
        {10, BattleResult::Win, "Wave 9/9"}, {10, BattleResult::Lose, "Wave 9/9"}, {4, BattleResult::Lose, "Wave 4/9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        PopupResult* popup = finishAt(c.round, c.result);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textReachingWave->text, c.shown);
        popup->Close();
        SceneObject::destroy(battle);
        step();
    }
}

TEST_F(PopupResultTest, ThePlayerDeckShowsThePlayerAndTheHeroThatFought) {
    UserProfile::initMainUser();
    UserProfile::saveUsername("Mira");
    auto hero = std::make_shared<HeroAsset>();
    // Takes the id of the picked hero, so the deck has to find that hero in the registry and
    // return this very asset.
    hero->id = HeroManager::pickedHeroId();
    hero->primarySprite = "heroes/7";
    registry.listHero.push_back(hero);
    PopupResult* popup = finishAt(4, BattleResult::Lose);
    ASSERT_NE(popup, nullptr);
    const UiResultPlayerDeck* deck = popup->playerDeck.get();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->textName->text, "Mira");
    EXPECT_EQ(deck->textLevel->text, "Lv." + std::to_string(UserProfile::mainUser()->levelRounded()));
    ASSERT_EQ(deck->listItemHero.size(), 1u);
    EXPECT_EQ(deck->listItemHero[0]->heroAsset(), hero);
    EXPECT_EQ(deck->listItemHero[0]->imageCard->sprite, "heroes/7");

    // The reward chip beside the rows: the reward's icon with its amount, popping in from 1.5.
    SceneObject* chipObject = popup->owner()->findChild("Panel/Rewards/ResultRewardChip");
    ASSERT_NE(chipObject, nullptr);
    auto* chip = chipObject->getComponent<ItemResultReward>();
    ASSERT_NE(chip, nullptr);
    // The test switches the chip on and fills it by hand; setData puts the icon under iconHolder
    // and starts the pop at once, so the scale is 1.5 before a frame has run.
    chipObject->setActive(true);
    chip->setData(PackageItem(RewardType::Gold, 250, 0));
    ASSERT_NE(chip->itemResource(), nullptr);
    EXPECT_EQ(chip->itemResource()->owner()->parent(), chip->iconHolder.get());
    EXPECT_EQ(chip->itemResource()->textAmount->text, "250");
    EXPECT_FLOAT_EQ(chipObject->localScale().x, 1.5f);
    // 0.6 seconds outlasts the pop, which settles at normal size.
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(chipObject->localScale().x, 1.f);
}

}  // namespace
}  // namespace Quorin::test

/*
 * Checks the static session that holds the current stage, map, time scale and battle clock,
 * together with the rules for entering a stage or dungeon. The plain tests call the functions
 * directly and put the shared state back at the end. The entry tests use a fixture with a saved
 * store, timed quests and a battle scene, because entering spends stamina or a ticket, advances a
 * quest and loads that scene. The last test sums the buffs that come from outside the battle.
 */
#include "Helper/GameSession.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Runtime.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/SceneNames.h"
#include "Game/Bastovar/Enemy.h"
#include "Host/GameScenes.h"
#include "Helper/RelicManager.h"
#include "Helper/ResearchManager.h"
#include "Helper/StaminaStore.h"
#include "Helper/TimedRewardManager.h"
#include "Helper/TowerManager.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupTemplates.h"
#include "tests/Helper/StoreTestSupport.h"

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {
namespace {

TEST(GameSession, TimeScaleIsStoredBeforeTheChangeIsAnnounced) {
    // Reads the session instead of the event, so it sees 1 and not 3 if the event goes out before
    // the new scale is stored.
    struct Reader : EventListener<OnTimeScaleChangedEvent> {
        float seen = 0;
        void OnEvent(OnTimeScaleChangedEvent) override { seen = GameSession::timeScale(); }
    } reader;
    EXPECT_EQ(GameSession::timeScale(), 1.0f);
    EventBus::AddListener<OnTimeScaleChangedEvent>(&reader);
    GameSession::setTimeScale(3);
    // The reader lives on the stack, so it must leave the bus before the test returns.
    EventBus::RemoveListener<OnTimeScaleChangedEvent>(&reader);
    EXPECT_EQ(reader.seen, 3.0f);
    GameSession::setTimeScale(1);
}

TEST(GameSession, TheStageIdGivesThePlayModeAndTheEndlessRun) {
    // Each range is tested at its edges: 1 to 999 is a stage, 1000 to 9999 a dungeon with 3000 to
    // 3999 endless, and 10000 starts the tower. Zero and below mean no mode.
    const struct {
        int stageId;
        PlayMode mode;
        bool endless;
    } cases[] = {
        {0, PlayMode::None, false},          {-5, PlayMode::None, false},        {1, PlayMode::Stage, false},
        {999, PlayMode::Stage, false},       {1000, PlayMode::Dungeon, false},   {2005, PlayMode::Dungeon, false},
        {2999, PlayMode::Dungeon, false},    {3000, PlayMode::Dungeon, true},    {3001, PlayMode::Dungeon, true},
        {3999, PlayMode::Dungeon, true},     {4000, PlayMode::Dungeon, false},   {9999, PlayMode::Dungeon, false},
        {10000, PlayMode::MagicTower, false},
    };
    for (const auto& c : cases) {
        GameSession::setStageId(c.stageId, 7);
        EXPECT_EQ(GameSession::stageId(), c.stageId);
        EXPECT_EQ(GameSession::mapId(), 7);
        EXPECT_EQ(GameSession::playMode(), c.mode) << c.stageId;
        EXPECT_EQ(GameSession::isModeDungeonEndless(), c.endless) << c.stageId;
        EXPECT_EQ(GameSession::getPlayMode(c.stageId), c.mode) << c.stageId;
    }
    GameSession::setStageId(0, 0);
}

TEST(GameSession, RandomEliteAndBossIdsStayInTheirRanges) {
    EXPECT_EQ(GameSession::getRandomEliteBossId(EnemyRank::Normal), 0);
    EXPECT_EQ(GameSession::getRandomEliteBossId(static_cast<EnemyRank>(7)), 0);
    std::set<int> elites, bosses;
    // With even draws, 500 tries make it very unlikely that one of the eight elite ids is missed,
    // so the size check below is stable.
    for (int i = 0; i < 500; ++i) {
        elites.insert(GameSession::getRandomEliteBossId(EnemyRank::Elite));
        bosses.insert(GameSession::getRandomEliteBossId(EnemyRank::Boss));
    }
    EXPECT_EQ(*elites.begin(), 101);
    EXPECT_EQ(*elites.rbegin(), 108);
    EXPECT_EQ(elites.size(), 8u);
    EXPECT_EQ(*bosses.begin(), 1001);
    EXPECT_EQ(*bosses.rbegin(), 1006);
}

TEST(GameSession, DisplayedRoundsAndHitPoints) {
    // One round past a multiple of the range is not shown: 31 with range 3 shows 30 and 16 with
    // range 5 shows 15, while 30 stays 30. The lowest int is written as a subtraction because its
    // digits alone do not fit an int.
    const struct {
        std::int32_t total, range, shown;
    } rounds[] = {
        {31, 3, 30}, {30, 3, 30}, {1, 0, 0}, {10, 0, 10}, {10, -1, 10}, {1, -1, 1},
        {16, 5, 15}, {-2147483647 - 1, -1, -2147483647 - 1},  // no overflow on the lowest int
    };
    for (const auto& r : rounds) {
        StageAsset stage;
        stage.totalRounds = r.total;
        stage.waveBonusRoundRange = r.range;
        EXPECT_EQ(GameSession::getMaxDisplayRound(stage), r.shown) << r.total << " / " << r.range;
    }

    // Each round adds 7000 more than the one before: 10000 + 7000 + 14000 gives 31000 for round 2.
    // A negative round counts as 0, and a huge one stops at the largest int.
    const struct {
        std::int32_t round, hp;
    } bosses[] = {{0, 10000}, {1, 17000}, {2, 31000}, {3, 52000}, {-4, 10000}, {100000, 2147483647}};
    for (const auto& b : bosses) EXPECT_EQ(GameSession::getBossHp(b.round), b.hp) << b.round;
    EXPECT_EQ(GameSession::getMinionHp(2, 4, 1), 89);
    // Raising the last argument from 1 to 2 triples the hit points: 89 * 3 = 267.
    EXPECT_EQ(GameSession::getMinionHp(2, 4, 2), 267);
    EXPECT_EQ(GameSession::getMinionHp(0, 0, 0), 5);
    EXPECT_EQ(GameSession::getMinionHp(2147483647, 2147483647, 2), 2147483647);
}

TEST(GameSession, TheBattleClockIsReadThroughItsGetters) {
    EXPECT_EQ(GameSession::getTimeWithOffset(1.5f), 1.5f);  // no battle yet: time 0
    float now = 10;
    // The getter captures now by reference, so the later change to 11 is seen without setting it
    // again.
    GameSession::setTimeGetter([&now] { return now; }, [] { return 0.25f; });
    EXPECT_EQ(GameSession::getTimeWithOffset(2), 12);
    now = 11;
    EXPECT_EQ(GameSession::timeGetter()(), 11);
    EXPECT_EQ(GameSession::deltaTimeGetter()(), 0.25f);
    // Cleared because the stored getter refers to a local variable that ends with this test.
    GameSession::setTimeGetter({}, {});
}

TEST(GameSession, ListHelpersReuseTheirSharedLists) {
    engine::Runtime::reset();
    GameSession::EnemyList five;
    for (int i = 0; i < 5; ++i) five.emplace_back(engine::SceneObject::create("e")->addComponent<Enemy>());
    const GameSession::EnemyList empty;

    // A null or empty source gives null and not an empty list, so callers have to check the
    // pointer.
    EXPECT_EQ(GameSession::sampleNonAlloc(nullptr, 3), nullptr);
    EXPECT_EQ(GameSession::sampleNonAlloc(&empty, 3), nullptr);
    EXPECT_EQ(GameSession::sliceNonAlloc(&empty, 0, -1), nullptr);
    EXPECT_EQ(GameSession::extractToListNonAlloc(nullptr), nullptr);

    // Asking for 9 of 5 gives all five, without repeats.
    const auto* sample = GameSession::sampleNonAlloc(&five, 9);
    ASSERT_NE(sample, nullptr);
    std::set<Enemy*> seen;
    for (const auto& e : *sample) seen.insert(e.get());
    EXPECT_EQ(seen.size(), 5u);  // every element once
    // The same list comes back, so the earlier result now holds two elements; a caller that needs
    // the old content has to copy it first.
    EXPECT_EQ(GameSession::sampleNonAlloc(&five, 2), sample);
    EXPECT_EQ(sample->size(), 2u);

    // Both bounds are inclusive and an end of -1 means the last element, so this gives the
    // elements 2, 3 and 4.
    const auto* slice = GameSession::sliceNonAlloc(&five, 2, -1);
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(*slice, GameSession::EnemyList(five.begin() + 2, five.end()));
    // A start below 0 counts as 0, so -3 to 1 gives the first two elements. A range that starts
    // after its end gives an empty list, not null.
    EXPECT_EQ(*GameSession::sliceNonAlloc(&five, -3, 1), GameSession::EnemyList(five.begin(), five.begin() + 2));
    EXPECT_TRUE(GameSession::sliceNonAlloc(&five, 4, 2)->empty());
    EXPECT_EQ(*GameSession::sliceNonAlloc(&five, 3, 99), GameSession::EnemyList(five.begin() + 3, five.end()));
    // The slice and the copy share their list: the next call replaces the content.
    EXPECT_EQ(GameSession::extractToListNonAlloc(&five), slice);
    EXPECT_EQ(*slice, five);
    engine::Runtime::reset();
}

// Sets up all that entering a stage touches and listens for the stamina event itself, so that it
// can look at the file in the middle of an entry.
class GameSessionEntryTest : public test::StoreTest, public EventListener<StaminaUpdatedEvent> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        PopupTemplates::registerAll();
        // The scene builds nothing; loading it merely changes the active scene's name, which
        // battleLoaded() checks.
        engine::SceneManager::registerScene(std::string(SceneNames::battle), [] {});
        // The quests run in daily and weekly cycles, so a fixed time keeps a cycle from turning
        // over in the middle of a test.
        engine::Clock::set(*engine::DateTime::make(2024, 3, 13, 12));
        for (const TimedRewardId id : {TimedRewardId::QdPlayStage2, TimedRewardId::QwPlayDungeon5}) {
            auto quest = std::make_shared<QuestAsset>();
            quest->timedInfo.rewardId = id;
            quest->timedInfo.timedStyle = TimedStyle::FixedHour;
            quest->timedInfo.timedCycle = id == TimedRewardId::QdPlayStage2 ? TimedCycle::Daily : TimedCycle::Weekly;
            quest->timedInfo.stepLimit = 6;
            registry.listQuestAsset.push_back(quest);
        }
        // Runs after the quests are in the registry, as the reward manager has to find them there.
        TimedRewardManager::lateInit();
        StaminaStore::init();
        GameSession::setStageId(0, 0);
        EventBus::AddListener<StaminaUpdatedEvent>(this);
    }
    // Undoes the shared state: the fixture leaves the bus before it is destroyed, and a second
    // lateInit() on the emptied list takes the test's quests out of the manager.
    void TearDown() override {
        EventBus::RemoveListener<StaminaUpdatedEvent>(this);
        GameSession::setStageId(0, 0);
        registry.listQuestAsset.clear();
        TimedRewardManager::lateInit();
        engine::Clock::useSystemTime();
        StoreTest::TearDown();
    }
    // The stamina store announces its spend before the entry's quest step runs.
    void OnEvent(StaminaUpdatedEvent) override { committedAtSpend = committed(); }
    static std::int32_t questStepsLeft(TimedRewardId id) {
        return TimedRewardManager::getRewardSnapshot(id, false).availableCount;
    }
    bool battleLoaded() const {
        return engine::SceneManager::activeSceneName() == std::string(SceneNames::battle);
    }

    PersistenceAsset registry;
    std::map<std::string, std::string> committedAtSpend;
};

TEST_F(GameSessionEntryTest, AStageCostsItsStaminaOrOffersToBuySome) {
    // A stage costs 3 stamina: 2 is refused and stays 2, while 3 is accepted further down and
    // leaves 0.
    StaminaStore::setStamina(2);
    const std::int32_t stepsLeft = questStepsLeft(TimedRewardId::QdPlayStage2);
    EXPECT_FALSE(GameSession::checkToEnterGameStage(4));
    EXPECT_EQ(StaminaStore::stamina(), 2);
    EXPECT_TRUE(hub->isAlreadyShown<PopupBuyStamina>());
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(StaminaStore::kInsufficientText), 1.5f}}));
    // A refused entry must not advance the quest or change the current stage.
    EXPECT_EQ(questStepsLeft(TimedRewardId::QdPlayStage2), stepsLeft);
    EXPECT_EQ(GameSession::stageId(), 0);
    // Gives a wrongly started scene load time to show itself.
    step(2);
    EXPECT_FALSE(battleLoaded());

    StaminaStore::setStamina(3);
    const auto before = committed();
    // The argument is an index from 0, so 4 enters the stage with id 5.
    EXPECT_TRUE(GameSession::checkToEnterGameStage(4));
    EXPECT_EQ(StaminaStore::stamina(), 0);
    EXPECT_EQ(GameSession::stageId(), 5);
    EXPECT_EQ(GameSession::mapId(), 2);
    EXPECT_EQ(GameSession::playMode(), PlayMode::Stage);
    // The file at the moment of the spend still equals the file before the entry. A crash between
    // the two steps therefore cannot take the stamina without counting the quest.
    EXPECT_EQ(committedAtSpend, before);  // the spend and the quest step land together
    restart();
    StaminaStore::init();
    EXPECT_EQ(StaminaStore::stamina(), 0);
    EXPECT_EQ(questStepsLeft(TimedRewardId::QdPlayStage2), stepsLeft - 1);
    // The scene does not have to be active when the call returns, so time is stepped before the
    // check.
    step(120);
    EXPECT_TRUE(battleLoaded());
}

TEST_F(GameSessionEntryTest, ADungeonCostsOneTicketOfItsKind) {
    const auto stage = [](std::int32_t id) {
        StageInfo s;
        s.stageId = id;
        s.mapId = id / 1000;
        return s;
    };
    // Set to zero because a new install starts with one ticket.
    GoldDungeonTicketCurrency::setValue(0, true);
    EXPECT_FALSE(GameSession::checkToEnterGameDungeon(stage(1001)));
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_FALSE(hub->isAlreadyShown<PopupBuyStamina>());

    clearToasts();
    // Ids 4001 and 999 belong to no dungeon with a ticket, so they are refused silently. The sum
    // of 2 shows that both default tickets are still there.
    EXPECT_FALSE(GameSession::checkToEnterGameDungeon(stage(4001)));
    EXPECT_FALSE(GameSession::checkToEnterGameDungeon(stage(999)));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(SoulDungeonTicketCurrency::value() + TimeDungeonTicketCurrency::value(), 2);
    const std::int32_t stepsLeft = questStepsLeft(TimedRewardId::QwPlayDungeon5);

    // Each entry uses up the single default ticket of its own dungeon, and together they advance
    // the weekly quest by two steps.
    EXPECT_TRUE(GameSession::checkToEnterGameDungeon(stage(2005)));
    EXPECT_EQ(SoulDungeonTicketCurrency::value(), 0);
    EXPECT_FALSE(GameSession::isModeDungeonEndless());
    EXPECT_TRUE(GameSession::checkToEnterGameDungeon(stage(3001)));
    EXPECT_EQ(TimeDungeonTicketCurrency::value(), 0);
    EXPECT_TRUE(GameSession::isModeDungeonEndless());
    EXPECT_EQ(GameSession::mapId(), 3);
    restart();
    EXPECT_EQ(questStepsLeft(TimedRewardId::QwPlayDungeon5), stepsLeft - 2);
    EXPECT_EQ(TimeDungeonTicketCurrency::value(), 0);
    EXPECT_EQ(SoulDungeonTicketCurrency::value(), 0);
}

TEST_F(GameSessionEntryTest, TheTenthSpeedBoostIsPermanentAndSaved) {
    // Nine boosts stay one below the limit. The restart shows that the count is saved along the
    // way, so the tenth can come in a later session.
    for (int i = 0; i < 9; ++i) GameSession::increaseSpeedBoostAppliedCount();
    EXPECT_FALSE(GameSession::isClaimedSpeedBoostPermanently());
    restart();
    EXPECT_EQ(GameSession::getSpeedBoostAppliedCount(), 9);
    GameSession::increaseSpeedBoostAppliedCount();
    EXPECT_TRUE(GameSession::isClaimedSpeedBoostPermanently());
    restart();
    EXPECT_TRUE(GameSession::isClaimedSpeedBoostPermanently());
}

TEST_F(GameSessionEntryTest, TheOutsideBuffSumsRelicsCollectionsTheTowerAndResearch) {
    auto relic = std::make_shared<RelicAsset>();
    relic->id = 1;  // adds flat hero attack
    relic->value1.value = 4;
    registry.listRelic = {relic};
    auto collection = std::make_shared<CollectionAsset>();
    collection->id = 2;  // Magic damage
    collection->effectIncrement.listValue.resize(1);
    collection->effectIncrement.listValue[0].value = 0.25f;
    registry.listCollectionHero = {collection};
    auto tower = std::make_shared<TowerAsset>();
    tower->id = 1;  // starting coins
    tower->effect.listValue = {ValueFormation(15, false)};
    registry.listTower = {tower};
    registry.researchHeroRootAsset.buffFormation = BuffFormation(BuffType::HeroAttackValue, 6, false);

    // The managers are created after the registry is filled, so that their init calls find the
    // assets.
    RelicManager relics;
    relics.init();
    relics.lateInit();
    RelicManager::sLevel->setLevel(1, 1);
    // The relic is given a level and a slot before the sum is built, so it counts as equipped.
    ASSERT_GE(RelicManager::sFormation->addToEmptySlot(relic), 0);
    TowerManager towers;
    towers.init();
    ResearchManager::setTraitResearchUnlocked(ResearchType::Hero, 1);

    const OutOfBattleBuffs sum = GameSession::buildOutterBuff();
    // The relic alone gives 4, so the other 6 of the total hero attack comes from research. The
    // two flat values are added, not multiplied.
    EXPECT_FLOAT_EQ(RelicManager::buildRelicBuff().heroAttack().value(), 4);
    EXPECT_FLOAT_EQ(sum.heroAttack().value(), 4 + 6);
    // at() throws if the Magic entry is missing, so a lost collection bonus fails the test instead
    // of reading as 0.
    EXPECT_FLOAT_EQ(sum.classDamage().mapClassDamage().at(SpellClass::Magic), 0.25f);
    EXPECT_EQ(sum.startCoinBuff().value(), 15);
}

}  // namespace
}  // namespace Quorin


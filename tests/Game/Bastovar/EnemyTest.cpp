#include "Game/Bastovar/Enemy.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "AssetData/StageAsset.h"
#include "Engine/Collider2D.h"
#include "Engine/Renderer.h"
#include "Engine/SplineFollower.h"
#include "Engine/TemplateStore.h"
#include "Engine/Time.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/Bastovar/EnemyModel.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Values/HitDamage.h"
#include "Game/Player.h"
#include "Framework/Ui/ProgressBarNonCanvasSliced.h"
#include "Helper/GameSession.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

using engine::Handle;
using engine::SceneObject;

constexpr float kFrame = 0.1f;  // engine seconds per frame: round numbers for distances

// A player on a straight closed road of length 40 (a 10 × 10 square; the smooth path through its
// corners is a little shorter, so lengths are read, not assumed), an enemy template for ids 1 and
// 101, and the battle clock stepped by hand.
class EnemyTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameSession::setTimeScale(1);
        GameSession::setTimeGetter([this] { return now; }, [this] { return stepLength; });
        for (int id : {1, 101, 1001}) {
            EnemyAsset asset;
            asset.id = id;
            EnemyTemplates::registerOne(asset);
        }
        Handle<SceneObject> roadObject = SceneObject::create("Road");
        road = roadObject->addComponent<engine::SplinePath>();
        road->setPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
        road->setClosed(true);
        Handle<SceneObject> playerObject = SceneObject::create("Player");
        player = playerObject->addComponent<Player>();
        player->splineComputer = road;
        player->measureRoad();
    }
    void TearDown() override {
        for (int id : {1, 101, 1001}) engine::TemplateStore::unregister(EnemyTemplates::pathOf(id));
        GameSession::setTimeGetter({}, {});
        GameSession::setTimeScale(1);
        engine::Time::setTimeScale(1);
        EngineTest::TearDown();
    }

    Enemy* spawn(std::int64_t hp = 1000, int id = 1, EnemyRank rank = EnemyRank::Normal) {
        return player->spawnEnemy(EnemySpawnStat{rank, id, hp});
    }
    // One engine frame, then one battle step of frame time × game speed for every listed enemy.
    void frame(float engineSeconds = kFrame) {
        engine::Runtime::stepFrames(1, engineSeconds);
        stepLength = static_cast<float>(engine::Time::deltaTime()) * GameSession::timeScale();
        now += stepLength;
        const std::vector<Enemy*> listed = player->listEnemy();
        for (Enemy* e : listed) e->onBattleFrame();
    }
    static float distanceOf(const Enemy* e) { return e->pathFollower()->splineFollower->distance(); }
    static HitDamage& hit(float damage) { return HitDamage::make(damage, SpellClass::Magic); }

    float now = 0;
    float stepLength = 0;
    engine::SplinePath* road = nullptr;
    Player* player = nullptr;
};

TEST_F(EnemyTest, WalkingSpeed) {
    struct Case {
        const char* name;
        float gameSpeed;
        float engineTimeScale;
        float slow;
        float movementBonus;
        float speed;     // road units per second of game time
        float walked;    // after 10 frames of 0.1 s
    };
    const std::vector<Case> cases{
        {"plain", 1, 1, 0, 0, 0.84f, 0.84f},
        {"slowed with a wave bonus", 1, 1, 0.5f, -0.2f, 0.252f, 0.252f},
        {"the same at game speed 2", 2, 1, 0.5f, -0.2f, 0.504f, 0.504f},
        {"slows past 1 stop, never reverse", 1, 1, 0.9f, -0.3f, 0, 0},
        {"engine time scale 0", 1, 0, 0, 0, 0.84f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession::setTimeScale(c.gameSpeed);
        engine::Time::setTimeScale(c.engineTimeScale);
        WaveBonusModifiers& buffs = player->waveBonusBuff();
        buffs.monsterBuff().updateMovementSpeed(c.movementBonus - buffs.monsterBuff().movementSpeed());
        Enemy* e = spawn();
        ASSERT_NE(e, nullptr);
        if (c.slow > 0) e->applyEffect(EffectType::Slow, c.slow, 100);
        EXPECT_NEAR(e->speed(), c.speed, 1e-5f);
        frame();  // the new copy's follower starts moving from its first frame on
        const float start = distanceOf(e);
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_NEAR(distanceOf(e) - start, c.walked, 1e-4f);
        e->die(nullptr);
    }
}

TEST_F(EnemyTest, SlowEndingRestoresSpeed) {
    Enemy* e = spawn();
    e->applyEffect(EffectType::Slow, 0.5f, 1);
    EXPECT_FLOAT_EQ(e->speed(), 0.42f);
    for (int i = 0; i < 11; ++i) frame();
    EXPECT_FLOAT_EQ(e->speed(), 0.84f);
    EXPECT_FLOAT_EQ(e->pathFollower()->splineFollower->speed, 0.84f);
}

TEST_F(EnemyTest, HitPointsWithBonusAndTheUpperBound) {
    player->waveBonusBuff().monsterBuff().updateHpBuff(0.5f);
    Enemy* e = spawn(1000);
    EXPECT_EQ(e->hp(), 1500);
    EXPECT_FLOAT_EQ(e->hpBarValue(), 1.5f);
    // The clamp bounds hit points by the spawn record's, so the first hit drops the bonus.
    e->takeDamage(hit(100));
    EXPECT_EQ(e->hp(), 1000);
    EXPECT_FLOAT_EQ(e->hpPercent(), 1.0f);
}

TEST_F(EnemyTest, AKindsFactorsScaleItsHitPointsAndPace) {
    EnemyAsset asset;
    asset.id = 7;
    asset.hpFactor = 2;
    asset.speedFactor = 0.5f;
    EnemyTemplates::registerOne(asset);
    Enemy* e = spawn(300, 7);
    EXPECT_EQ(e->stat().hp, 600);
    EXPECT_EQ(e->hp(), 600);
    EXPECT_FLOAT_EQ(e->speed(), 0.42f);
    engine::TemplateStore::unregister(EnemyTemplates::pathOf(7));
}

TEST_F(EnemyTest, KillingTheBossWinsWhileOthersStillWalk) {
    Handle<SceneObject> directorObject = SceneObject::create("Director");
    auto* director = directorObject->addComponent<GcBastovar>();
    director->setStageAsset(std::make_shared<StageAsset>());
    director->setGamePhase(BattlePhase::Defense);
    spawn(100);
    Enemy* boss = spawn(100, 1001, EnemyRank::Boss);
    EXPECT_EQ(player->finalBoss(), boss);
    boss->takeDamage(hit(100));
    EXPECT_EQ(director->gameResult(), BattleResult::Win);
    EXPECT_EQ(player->enemyCount(), 1);
}

TEST_F(EnemyTest, DamageFromTheHitRecord) {
    struct Case {
        bool crit;
        std::int64_t left;
    };
    for (const Case& c : {Case{false, 1000 - 180}, Case{true, 1000 - 360}}) {
        Enemy* e = spawn(1000);
        e->takeDamage(hit(100)
                          .setIsCritical(c.crit)
                          .updateDamageBuffSkill(0.5f)
                          .updateDamageBuffCrit(1.0f)
                          .updateDamageBuffMonster(0.2f));
        EXPECT_EQ(e->hp(), c.left);
    }
}

TEST_F(EnemyTest, HugeNumbersSaturate) {
    Enemy* e = spawn(std::numeric_limits<std::int64_t>::max());
    player->waveBonusBuff().monsterBuff().updateHpBuff(1.0f);
    Enemy* boosted = spawn(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(boosted->hp(), std::numeric_limits<std::int64_t>::max());
    e->takeDamage(hit(3e38f).updateDamageBuffSkill(10));
    EXPECT_EQ(e->hp(), std::numeric_limits<std::int64_t>::max() - std::numeric_limits<int>::max());
    EXPECT_TRUE(e->isAlive());
}

template <typename T>
struct Count : EventListener<T> {
    Count() { EventBus::AddListener<T>(this); }
    ~Count() override { EventBus::RemoveListener<T>(this); }
    void OnEvent(T) override { ++heard; }
    int heard = 0;
};

TEST_F(EnemyTest, DiesOncePaysOnce) {
    Handle<SceneObject> directorObject = SceneObject::create("Director");
    auto* director = directorObject->addComponent<GcBastovar>();
    auto stage = std::make_shared<StageAsset>();
    stage->coinPerMonster = 10;
    director->setStageAsset(stage);
    Count<OnEnemyDie> died;
    Count<OnKilledEliteEnemyEvent> elites;

    Enemy* e = spawn(100, 101, EnemyRank::Elite);
    ASSERT_EQ(player->enemyCount(), 1);
    // Two lethal hits in one step, then a death asked again.
    e->takeDamage(hit(150));
    e->takeDamage(hit(150));
    e->die(player);
    EXPECT_EQ(died.heard, 1);
    EXPECT_EQ(elites.heard, 1);
    EXPECT_EQ(player->gameKilledCount(), 1);
    EXPECT_EQ(player->roundKilledCount(), 1);
    EXPECT_FLOAT_EQ(player->currencyCoin(), 10);
    EXPECT_EQ(player->currencyFateCard(), 1);
    EXPECT_EQ(player->enemyCount(), 0);  // off the list at once
    EXPECT_FALSE(e->isAlive());
    EXPECT_EQ(e->killer(), player);
}

TEST_F(EnemyTest, PoolHandsOutTheFirstInactiveCopyAfterHalfASecond) {
    Enemy* first = spawn(100);
    Enemy* second = spawn(100);
    ASSERT_NE(first, second);
    first->applyEffect(EffectType::Slow, 0.5f, 100);
    first->die(player);
    for (int i = 0; i < 4; ++i) frame();  // 0.4 s: still on its way back
    EXPECT_TRUE(first->owner()->activeSelf());
    EXPECT_NE(spawn(100), first);
    for (int i = 0; i < 2; ++i) frame();
    EXPECT_FALSE(first->owner()->activeSelf());
    EXPECT_FLOAT_EQ(first->owner()->localScale().x, 1);
    EXPECT_FLOAT_EQ(distanceOf(first), 0);

    Enemy* reused = spawn(200);
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(reused->isAlive());
    EXPECT_EQ(reused->hp(), 200);
    EXPECT_FLOAT_EQ(reused->effects()->getEffectValue(EffectType::Slow), 0);  // fresh effects
    EXPECT_FLOAT_EQ(reused->speed(), 0.84f);
}

TEST_F(EnemyTest, FollowsOnlyWhileNothingHoldsIt) {
    Enemy* e = spawn();
    EXPECT_TRUE(e->isFollowingRoad());
    e->applyEffect(EffectType::Stun, 1, 2);
    e->applyEffect(EffectType::Freeze, 1, 1);
    EXPECT_FALSE(e->isFollowingRoad());
    // A popup pauses and resumes the battle while the stun still runs.
    player->setEnemiesPaused(true);
    player->setEnemiesPaused(false);
    EXPECT_FALSE(e->isFollowingRoad());
    for (int i = 0; i < 11; ++i) frame();  // the freeze ended, the stun runs on
    EXPECT_FALSE(e->effects()->isEffectActivating(EffectType::Freeze));
    EXPECT_FALSE(e->isFollowingRoad());
    const float standing = distanceOf(e);
    for (int i = 0; i < 9; ++i) frame();
    EXPECT_FLOAT_EQ(distanceOf(e), standing);
    frame();
    EXPECT_TRUE(e->isFollowingRoad());
    // An effect ending while the battle is paused does not set it walking either.
    e->applyEffect(EffectType::Stun, 1, 0.1f);
    player->setEnemiesPaused(true);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(e->effects()->isEffectActivating(EffectType::Stun));
    EXPECT_FALSE(e->isFollowingRoad());
    player->setEnemiesPaused(false);
    EXPECT_TRUE(e->isFollowingRoad());
}

TEST_F(EnemyTest, KnockbackPushesBackAcrossTheStartAndWalkingResumesThere) {
    Enemy* e = spawn();
    const float length = road->length();
    frame();
    for (int i = 0; i < 10; ++i) frame();  // 0.84 walked
    const float before = distanceOf(e);
    e->applyEffect(EffectType::Knockback, 1, 0.55f);
    EXPECT_TRUE(e->isKnockedBack());
    EXPECT_FALSE(e->isFollowingRoad());
    for (int i = 0; i < 5; ++i) frame();  // 0.5 s at 5 units a second
    const float pushed = before - 2.5f + length;  // wrapped past the road's start
    EXPECT_NEAR(distanceOf(e), pushed, 1e-3f);
    const engine::Vector3 at = road->evaluateAtDistance(pushed);
    EXPECT_NEAR(e->owner()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(e->owner()->position().y, at.y, 1e-3f);
    frame();  // the knockback ends at the first step past its end, before pushing again
    EXPECT_FALSE(e->isKnockedBack());
    EXPECT_TRUE(e->isFollowingRoad());
    frame();
    EXPECT_NEAR(distanceOf(e), pushed + 0.084f, 1e-3f);
}

TEST_F(EnemyTest, FacingZonesTurnAndSort) {
    Enemy* a = spawn();
    Enemy* b = spawn();
    SceneObject* model = a->enemyModel->owner();
    a->updateFacingOrder({FaceDirection::Right, SiblingReorder::FirstSibling, true, 7});
    EXPECT_FLOAT_EQ(model->localScale().x, -1);  // drawn facing left natively
    EXPECT_EQ(a->enemyModel->currentFaceDirection(), FaceDirection::Right);
    EXPECT_EQ(a->owner()->siblingIndex(), 0u);
    EXPECT_EQ(a->owner()->getComponent<engine::SortingGroup>()->sortingOrder(), 7);
    a->updateFacingOrder({FaceDirection::Left, SiblingReorder::LastSibling, false, 0});
    EXPECT_FLOAT_EQ(model->localScale().x, 1);
    EXPECT_GT(a->owner()->siblingIndex(), b->owner()->siblingIndex());
    EXPECT_EQ(a->owner()->getComponent<engine::SortingGroup>()->sortingOrder(), 7);
}

TEST_F(EnemyTest, HitPointBarShowsForAFewTenthsAfterAHit) {
    Enemy* e = spawn(1000);
    ProgressBarNonCanvasSliced* bar = e->hpBar.get();
    ASSERT_TRUE(bar && bar->fill);
    frame();
    EXPECT_FALSE(e->isHpBarVisible());
    EXPECT_FALSE(bar->owner()->activeSelf());
    e->takeDamage(hit(250));
    frame();
    frame();
    EXPECT_TRUE(e->isHpBarVisible());  // 0.2 s after
    EXPECT_TRUE(bar->owner()->activeSelf());
    // Three quarters left, the fill's right end short by a quarter and its left end in place.
    const float full = bar->width - 2 * bar->fillWidthPadding;
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 0.75f * bar->width - 2 * bar->fillWidthPadding);
    EXPECT_FLOAT_EQ(bar->fill->owner()->localPosition().x - bar->fillSizeX() / 2, -full / 2);
    frame();
    frame();
    EXPECT_FALSE(e->isHpBarVisible());  // 0.4 s after
    EXPECT_FALSE(bar->owner()->activeSelf());
}

// Hits dealt by a per-frame handler that runs after the enemy's own: the bar drawn at the end of
// that frame shows them all.
class HitsEveryFrame : public engine::Component {
public:
    Enemy* target = nullptr;
    float damage = 0;
    int hits = 0;
    void onFrame() override {
        for (int i = 0; i < hits; ++i) target->takeDamage(HitDamage::make(damage, SpellClass::Magic));
    }
};

TEST_F(EnemyTest, HitPointBarShowsTheFramesHitsByItsEnd) {
    Enemy* e = spawn(1000);
    ProgressBarNonCanvasSliced* bar = e->hpBar.get();
    ASSERT_TRUE(bar && bar->fill);
    frame();
    auto* hitter = SceneObject::create("Hitter")->addComponent<HitsEveryFrame>();
    hitter->target = e;
    hitter->damage = 100;
    hitter->hits = 3;
    frame();  // the hitter's first frame
    EXPECT_FLOAT_EQ(e->hpBarValue(), 0.7f);
    const float full = bar->width - 2 * bar->fillWidthPadding;
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 0.7f * bar->width - 2 * bar->fillWidthPadding);
    EXPECT_FLOAT_EQ(bar->fill->owner()->localPosition().x - bar->fillSizeX() / 2, -full / 2);
    hitter->hits = 0;
    e->takeDamage(hit(200));
    EXPECT_FLOAT_EQ(e->hpBarValue(), 0.5f);  // at once; the drawn bar follows in the frame
    frame();
    EXPECT_FLOAT_EQ(bar->fillSizeX(), 0.5f * bar->width - 2 * bar->fillWidthPadding);
}

TEST_F(EnemyTest, SpawnsStandingWhileTheBattleIsPaused) {
    Handle<SceneObject> directorObject = SceneObject::create("Director");
    auto* director = directorObject->addComponent<GcBastovar>();
    director->pause();
    Enemy* e = spawn();
    EXPECT_FALSE(e->isFollowingRoad());
    player->setEnemiesPaused(false);
    EXPECT_TRUE(e->isFollowingRoad());
}

// The battle's start makes the pool of every enemy its stage may send: two rounds' room for the
// walkers, the usual few for elites and bosses, so a round's spawns copy nothing.
TEST_F(EnemyTest, PoolsAreMadeAtTheStartWithRoomForTwoRounds) {
    Handle<SceneObject> directorObject = SceneObject::create("Director");
    auto* director = directorObject->addComponent<GcBastovar>();
    auto stage = std::make_shared<StageAsset>();
    stage->monsterPerRound = 6;
    stage->listAvailableEnemyId = {1};
    director->setStageAsset(stage);
    player->prewarmEnemyPoolers(*stage);
    ObjectPooler* walkers = player->getEnemyPooler(1);
    ASSERT_NE(walkers, nullptr);
    EXPECT_EQ(walkers->pool.size(), 12u);
    for (int id : {101, 1001}) {
        ASSERT_NE(player->getEnemyPooler(id), nullptr);
        EXPECT_EQ(player->getEnemyPooler(id)->pool.size(), 5u);
    }
    for (int i = 0; i < 12; ++i) ASSERT_NE(spawn(), nullptr);
    EXPECT_EQ(walkers->pool.size(), 12u);
}

// A shot finds the enemy it touched through that enemy's colliders; any other collider finds what
// the search up its parents finds.
TEST_F(EnemyTest, ACollidersEnemyIsTheOneAboveIt) {
    Enemy* a = spawn();
    Enemy* b = spawn();
    for (Enemy* e : {a, b}) {
        const auto colliders = e->owner()->getComponentsInChildren<engine::Collider2D>(true);
        ASSERT_FALSE(colliders.empty());
        for (const engine::Collider2D* c : colliders) EXPECT_EQ(Enemy::ofCollider(*c), e);
    }
    Handle<SceneObject> wallObject = SceneObject::create("Wall");
    auto* wall = wallObject->addComponent<engine::Collider2D>();
    EXPECT_EQ(Enemy::ofCollider(*wall), nullptr);
    wallObject->setParent(a->owner(), false);
    EXPECT_EQ(Enemy::ofCollider(*wall), a);
}

}  // namespace
}  // namespace Quorin

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "AssetData/RoadAsset.h"
#include "AssetData/SpellAsset.h"
#include "Engine/Log.h"
#include "Engine/Physics2D.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/ReflectionWallHolder.h"
#include "Game/Bastovar/StageRoad.h"
#include "Game/Player.h"
#include "Game/SpellDirector/ProjectileModel.h"
#include "Game/SpellDirector/SpellDirector.h"
#include "Game/SpellDirector/SpellTemplates.h"
#include "Helper/GameSession.h"
#include "bench/AllocationCount.h"

namespace {

using namespace Quorin;
using engine::Handle;
using engine::SceneObject;

constexpr double kFrame = 1.0 / 60;

struct SpellMix {
    SpellId id;
    float count;
    float cooldown;
    float duration;
    int penetration;
    bool explodes;
    float value1 = 0.1f;
};

// Awakened spells of the aimed-flyer and missile families, tuned so that about 2,000 shots and
// explosions are out at once: fans, circles of axes, straight flyers with hit effects, fireballs
// that burst on every hit, missiles that burst before their end, and homing missiles.
constexpr SpellMix kMix[] = {
    {SpellId::MagicArrow, 30, 0.25f, 2.5f, -1, false},  {SpellId::SwordWind, 22, 0.25f, 2.5f, -1, false},
    {SpellId::Axe, 36, 0.3f, 2.5f, -1, false},          {SpellId::EnergyBall, 18, 0.25f, 2.5f, -1, false},
    {SpellId::IceBolt, 18, 0.25f, 2.5f, -1, false},      {SpellId::Pistol, 18, 0.2f, 2.5f, -1, false},
    {SpellId::Fireball, 16, 0.25f, 1.5f, 2, true},       {SpellId::Missile, 26, 0.3f, 2.5f, 0, false},
    {SpellId::MagicMissile, 26, 0.3f, 2.5f, -1, false},
};

// The same shape of battle with the turning, returning, bouncing and road-travelling families:
// dragons, returning blades, bubbles between the walls, growing clouds that pulse, blades and
// knives sweeping the road, thorns both ways, and stones, sparks and tornadoes that pulse.
constexpr SpellMix kTravellerMix[] = {
    {SpellId::BabyDragon, 20, 0.25f, 2.5f, -1, false},  {SpellId::Boomerang, 16, 0.25f, 2.5f, -1, false},
    {SpellId::Bubble, 20, 0.25f, 2.5f, -1, false},      {SpellId::PoisonCloud, 8, 0.25f, 2.5f, -1, false},
    {SpellId::Blade, 30, 0.25f, 2.5f, -1, false},       {SpellId::KnifeAndFork, 30, 0.25f, 2.5f, -1, false},
    {SpellId::Thorns, 24, 0.25f, 2.5f, -1, false},      {SpellId::RollingStone, 10, 0.25f, 2.5f, -1, false},
    {SpellId::Spark, 14, 0.25f, 2.5f, -1, false},       {SpellId::Tornado, 14, 0.25f, 2.5f, -1, false},
};

// The area, strike, beam and lightning spells, awakened: fields pulsing every half second, bombs
// that burst, strikes (the thunder three times), lasers, forked bolts and chains along the road;
// about 700 objects out at once, most of them large triggers over the road.
constexpr SpellMix kAreaMix[] = {
    {SpellId::BlackHole, 12, 0.5f, 3, -1, false, 0.5f},     {SpellId::Hellfire, 12, 0.5f, 3, -1, false, 0.5f},
    {SpellId::IceField, 12, 0.5f, 3, -1, false, 0.5f},      {SpellId::Bomb, 30, 0.3f, 1, 0, false},
    {SpellId::ShootingStar, 30, 0.3f, 1, -1, false},         {SpellId::ThunderCalling, 30, 0.3f, 1, -1, false, 3},
    {SpellId::Laser, 10, 0.5f, 1.5f, -1, false},            {SpellId::DoubleLaser, 10, 0.5f, 1.5f, -1, false},
    {SpellId::ForkedLightning, 40, 0.25f, 0.5f, -1, false}, {SpellId::ChainLightning, 4, 0.5f, 0.5f, -1, false, 4},
};

std::shared_ptr<SpellAsset> spellOf(const SpellMix& m, float countScale) {
    auto asset = std::make_shared<SpellAsset>();
    asset->spellId = m.id;
    asset->spellGroup = SpellRoster::find(m.id)->group;
    asset->spellClass = SpellClass::Magic;
    asset->listUpgradeAsset.resize(6);
    for (auto& u : asset->listUpgradeAsset) {
        u.spellStat.damage = 1;
        u.spellStat.cooldown = m.cooldown;
        u.spellStat.duration = m.duration;
        u.spellStat.projectileSpeed = 4;
        u.spellStat.projectileCount = m.count * countScale;
        u.spellStat.penetration = m.penetration;
        u.spellStat.range = 1;
        u.value1 = m.value1;
    }
    return asset;
}

// Enemies walking a looped road around the hero, and the mix above at level 6 firing from the
// middle. The director's clock is stepped by hand: each step is one engine frame (followers, the
// trigger step with every enemy and shot collider) and one battle step (enemies, directors and
// every live shot and explosion).
struct Battle {
    float now = 0;
    float step = static_cast<float>(kFrame);
    GcBastovar* director = nullptr;
    Player* player = nullptr;
    std::vector<SpellDirector*> spells;

    // `countScale` scales every spell's count: 1 gives about 2,000 shots and explosions.
    Battle(int enemies, float countScale, std::span<const SpellMix> mix = kMix) {
        engine::Runtime::reset();
        const bool logging = engine::Log::enabled();
        engine::Log::setEnabled(false);
        EnemyAsset enemy;
        enemy.id = 1;
        enemy.size = 0.3f;
        EnemyTemplates::registerOne(enemy);
        Handle<SceneObject> directorObject = SceneObject::create("Director");
        director = directorObject->addComponent<GcBastovar>();
        director->setEnabled(false);
        BattleRandom::begin(7);  // after the director, which begins its battle with a drawn seed
        GameSession::setTimeGetter([this] { return now; }, [this] { return step; });

        RoadAsset road;
        road.listPoint = {{-3, -4.5f}, {0, -4.2f}, {3, -4.5f}, {2.7f, 0}, {3, 4.5f}, {0, 4.2f}, {-3, 4.5f}, {-2.7f, 0}};
        Handle<SceneObject> map = SceneObject::create("Map");
        engine::SplinePath* path = StageRoad::build(*map, road);
        SceneObject* playerObject = SceneObject::create("Player").get();
        player = playerObject->addComponent<Player>();
        player->shootingPoint = SceneObject::create("ShootingPoint", playerObject);
        player->splineComputer = path;
        player->measureRoad();
        player->waveBonusBuff().heroAttack().updateValue(1);
        player->updateAttackPower();
        for (int i = 0; i < enemies; ++i) {
            Enemy* e = player->spawnEnemy({EnemyRank::Normal, 1, 1000000000});
            e->pathFollower()->splineFollower->setDistance(player->roadLength() * static_cast<float>(i) /
                                                           static_cast<float>(enemies));
        }
        // The bubbles' walls around the road.
        auto* walls = SceneObject::create("Walls", map.get())->addComponent<ReflectionWallHolder>();
        auto wall = [&walls](engine::Vector3 at, engine::Vector3 normal) {
            auto* w = SceneObject::create("Wall", walls->owner())->addComponent<ReflectionWall>();
            w->owner()->setLocalPosition(at);
            w->reflectionNormal = normal;
            return w;
        };
        walls->top = wall({0, 5, 0}, {0, -1, 0});
        walls->bottom = wall({0, -5, 0}, {0, 1, 0});
        walls->left = wall({-3.5f, 0, 0}, {1, 0, 0});
        walls->right = wall({3.5f, 0, 0}, {-1, 0, 0});
        for (const SpellMix& m : mix) {
            SpellTemplateAsset tmpl;
            tmpl.spellId = m.id;
            tmpl.poolSize = 400;  // warmed: no copies made in the measured steps
            tmpl.explodeOnProjectileHit = m.explodes;
            tmpl.hasExplosion = m.explodes || SpellRoster::find(m.id)->alwaysExplodes();
            // Fields and strikes reach half their range.
            if (SpellRoster::find(m.id)->family == SpellFamily::AreaStrike) tmpl.projectileRadius = 0.5f;
            SpellTemplates::registerOne(tmpl);
            auto prefab = engine::TemplateStore::load(SpellTemplates::pathOfDirector(m.id));
            auto* d = SceneObject::instantiate(*prefab, directorObject.get())->getComponent<SpellDirector>();
            d->setData(player, spellOf(m, countScale), 6);
            player->mapSpellDirector[m.id] = d;
            spells.push_back(d);
        }
        // Every pooled copy started once: a copy's first enable queues its start for the next frame.
        std::vector<SceneObject*> copies;
        for (SpellDirector* d : spells)
            for (ObjectPooler* pool : {d->projectilePooler.get(), d->projectileAwakenedPooler.get(), d->explosionPooler.get()})
                if (pool)
                    for (const auto& copy : pool->pool) copies.push_back(copy.get());
        // Their parts switched off by the template (an explosion's trigger) as well.
        std::vector<SceneObject*> parts;
        std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
            for (SceneObject* child : o->children()) {
                if (!child->activeSelf()) parts.push_back(child);
                collect(child);
            }
        };
        for (SceneObject* copy : copies) collect(copy);
        for (SceneObject* part : parts) part->setActive(true);
        for (SceneObject* copy : copies) copy->setActive(true);
        engine::Runtime::step(kFrame);
        for (SceneObject* copy : copies) copy->setActive(false);
        for (SceneObject* part : parts) part->setActive(false);
        // Past the spawn tweens and into the steady state of shots ending as fast as they start.
        for (int i = 0; i < 600; ++i) frame();
        engine::Log::setEnabled(logging);
    }
    ~Battle() {
        engine::Runtime::reset();
        SpellTemplates::unregisterAll();
        engine::TemplateStore::unregister(EnemyTemplates::pathOf(1));
        GameSession::setTimeGetter({}, {});
    }

    std::size_t live() const {
        std::size_t n = 0;
        for (const SpellDirector* d : spells) n += d->tickingCount();
        return n;
    }
    std::size_t engineAllocs = 0, battleAllocs = 0;
    void frame() {
        std::size_t a = allocationCount();
        engine::Runtime::step(kFrame);
        std::size_t b = allocationCount();
        engineAllocs += b - a;
        battleFrame();
        battleAllocs += allocationCount() - b;
    }
    void battleFrame() {
        now += step;
        director->onGameFrame().invoke();
    }
};

// Each run measures the same steps of a fresh battle: the battle grows heavier as it goes on (shots
// pile up), so a run bound by time would measure a faster build over a later, heavier stretch.
constexpr benchmark::IterationCount kMeasuredSteps = 1200;

// Whole steps (engine frame and battle step) with the counts of live shots and allocations.
void measureSteps(benchmark::State& state, Battle& battle) {
    battle.engineAllocs = battle.battleAllocs = 0;
    std::size_t liveSum = 0;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        battle.frame();
        liveSum += battle.live();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(allocationCount() - before) / steps;
    state.counters["live_shots"] = static_cast<double>(liveSum) / steps;
    state.counters["overlaps"] = static_cast<double>(engine::Physics2D::overlapCount());
    state.counters["engine_allocs"] = static_cast<double>(battle.engineAllocs);
    state.counters["battle_allocs"] = static_cast<double>(battle.battleAllocs);
}

// Arguments: enemies, shots per 1,000 (about 2,000 at 2000).
void BM_SpellStep(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)) / 2000.0f);
    measureSteps(state, battle);
}
BENCHMARK(BM_SpellStep)->Iterations(kMeasuredSteps)->Args({500, 2000})->Args({250, 2000})->Args({500, 1000})->Unit(benchmark::kMicrosecond);

// The same with the travelling families (about 1,900 shots at 2000).
void BM_SpellStepTravellers(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)) / 2000.0f, kTravellerMix);
    measureSteps(state, battle);
}
BENCHMARK(BM_SpellStepTravellers)->Iterations(kMeasuredSteps)->Args({500, 2000})->Unit(benchmark::kMicrosecond);

// Both mixes with the trigger step kept on the calling thread, beside its own choice above.
template <bool travellers>
void BM_SpellStepOnOneThread(benchmark::State& state) {
    engine::Physics2D::setThreads(1, engine::Physics2D::kShareFrom);
    {
        Battle battle(500, 1, travellers ? std::span<const SpellMix>(kTravellerMix) : std::span<const SpellMix>(kMix));
        measureSteps(state, battle);
    }
    engine::Physics2D::setThreads(0, engine::Physics2D::kShareFrom);
}
BENCHMARK(BM_SpellStepOnOneThread<false>)->Name("BM_SpellStepOnOneThread/500/2000")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellStepOnOneThread<true>)->Name("BM_SpellStepTravellersOnOneThread/500/2000")->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// The battle step alone, no engine frame: every enemy, director, shot and explosion stepped, with
// no trigger step (so no hits).
void BM_SpellBattleFrameOnly(benchmark::State& state) {
    Battle battle(500, 1);
    const std::size_t before = allocationCount();
    for (auto _ : state) battle.battleFrame();
    state.counters["allocs_per_step"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["live_shots"] = static_cast<double>(battle.live());
}
BENCHMARK(BM_SpellBattleFrameOnly)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// The same battle with the area and beam spells (arguments: enemies, objects per 1,000 at 2000).
void BM_SpellStepAreaBeams(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)) / 2000.0f, kAreaMix);
    measureSteps(state, battle);
}
BENCHMARK(BM_SpellStepAreaBeams)->Iterations(kMeasuredSteps)->Args({500, 2000})->Args({250, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace

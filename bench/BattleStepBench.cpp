#include <benchmark/benchmark.h>

#include <vector>

#include "AssetData/RoadAsset.h"
#include "Engine/Log.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Game/Bastovar/Enemy.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/Bastovar/EnemyTemplates.h"
#include "Game/Bastovar/BattleRandom.h"
#include "Game/Bastovar/GcBastovar.h"
#include "Game/Bastovar/StageRoad.h"
#include "Game/Player.h"
#include "Helper/GameSession.h"
#include "bench/AllocationCount.h"

namespace {

using namespace Quorin;
using engine::Handle;
using engine::SceneObject;

constexpr int kEnemies = 500;
constexpr double kFrame = 1.0 / 60;

// 500 enemies walking a looped road with facing zones, a few of them hit by a slow, a stun or a
// knockback every step, so that effects start and end all the time. The director's clock is held
// and stepped by hand: only its battle frame (every enemy's effects and knockback) runs.
struct Battle {
    float now = 0;
    float step = static_cast<float>(kFrame);
    GcBastovar* director = nullptr;
    Player* player = nullptr;
    std::vector<Enemy*> enemies;
    int next = 0;

    Battle() {
        engine::Runtime::reset();
        // The director looks for a content pack this benchmark does not load.
        const bool logging = engine::Log::enabled();
        engine::Log::setEnabled(false);
        EnemyAsset asset;
        asset.id = 1;
        EnemyTemplates::registerOne(asset);
        Handle<SceneObject> directorObject = SceneObject::create("Director");
        director = directorObject->addComponent<GcBastovar>();
        director->setEnabled(false);  // no opening, no own clock
        BattleRandom::begin(7);        // after the director, which begins its battle with a drawn seed
        GameSession::setTimeGetter([this] { return now; }, [this] { return step; });

        RoadAsset road;
        road.listPoint = {{-3, -4.5f}, {0, -4.2f}, {3, -4.5f}, {2.7f, 0}, {3, 4.5f}, {0, 4.2f}, {-3, 4.5f}, {-2.7f, 0}};
        road.listFacingZone = {{{0, -4.5f}, {4.8f, 1.2f}, {FaceDirection::Right, SiblingReorder::LastSibling, true, 20}},
                               {{0, 4.5f}, {4.8f, 1.2f}, {FaceDirection::Left, SiblingReorder::FirstSibling, true, 10}}};
        Handle<SceneObject> map = SceneObject::create("Map");
        engine::SplinePath* path = StageRoad::build(*map, road);
        player = SceneObject::create("Player")->addComponent<Player>();
        player->splineComputer = path;
        player->measureRoad();
        for (int i = 0; i < kEnemies; ++i) {
            Enemy* e = player->spawnEnemy({EnemyRank::Normal, 1, 1000000});
            // Spread along the road.
            e->pathFollower()->splineFollower->setDistance(player->roadLength() * static_cast<float>(i) / kEnemies);
            enemies.push_back(e);
        }
        // Past the spawn tweens, with every effect slot used once.
        for (int i = 0; i < 120; ++i) frame();
        engine::Log::setEnabled(logging);
    }
    ~Battle() {
        engine::Runtime::reset();
        engine::TemplateStore::unregister(EnemyTemplates::pathOf(1));
        GameSession::setTimeGetter({}, {});
    }

    void hitSome() {
        for (int k = 0; k < 6; ++k) {
            Enemy* e = enemies[static_cast<std::size_t>(next++ % kEnemies)];
            switch (k % 3) {
                case 0: e->applyEffect(EffectType::Slow, 0.3f, 1.5f); break;
                case 1: e->applyEffect(EffectType::Stun, 1, 0.5f); break;
                default: e->applyEffect(EffectType::Knockback, 1, 0.2f); break;
            }
        }
    }
    void battleFrame() {
        now += step;
        director->onGameFrame().invoke();
    }
    void frame() {
        hitSome();
        engine::Runtime::step(kFrame);
        battleFrame();
    }
};

// The whole step: the engine frame (followers, skeletons, the trigger step with 500 enemy
// colliders) and the battle frame.
void BM_BattleStep500Enemies(benchmark::State& state) {
    Battle battle;
    const std::size_t before = allocationCount();
    for (auto _ : state) battle.frame();
    state.counters["allocs_per_step"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleStep500Enemies)->Unit(benchmark::kMicrosecond);

// The battle frame alone: effects stepped, knockbacks pushed, effects applied.
void BM_BattleFrame500Enemies(benchmark::State& state) {
    Battle battle;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        battle.hitSome();
        battle.battleFrame();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleFrame500Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times one engine frame over a crowd of pooled objects and reports how many allocations each
 * frame makes. The setup builds two templates, prewarms a pool from each and pulls out the full
 * crowd, then runs untimed frames before the timed loop starts. Every frame, timed or not, first
 * swaps some projectiles through their pool and then steps the runtime, which drives the handlers
 * and routines. The runtime is global state, so it is reset before the scene is built and again
 * after the scene's handles are gone.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Routine.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Time.h"
#include "Framework/Utility/ObjectPooler.h"
#include "bench/AllocationCount.h"

// A steady battle-shaped frame: 500 enemies, each with a routine and a skeleton animation, and
// 2,000 projectiles, 100 of which go back to their pool and 100 come out of it every frame. The
// goal is 0.1 ms per frame and no allocation in a steady frame.
namespace {

using namespace engine;

// These form a 25 by 20 grid: index 499 lands at (24, 19).
constexpr int kEnemies = 500;
constexpr int kProjectiles = 2000;
// At 100 of 2000 a frame, a projectile is out for 20 frames before it is swapped again.
constexpr int kRecycledPerFrame = 100;
constexpr double kFrame = 1.0 / 120;

class Projectile : public Component {
public:
    Vector3 velocity{0, 3, 0};

protected:
    void onFrame() override { owner()->setLocalPosition(owner()->localPosition() + velocity * Time::deltaTime()); }
};

class Enemy : public Component {
public:
    int shots = 0;

protected:
    void onEnable() override { startRoutine(attack()); }
    void onFirstFrame() override {
        if (auto* skeleton = getComponent<SkeletonAnimation>()) skeleton->setAnimation(0, "walk", true);
    }
    void onFrame() override { owner()->setLocalPosition(owner()->localPosition() + Vector3{0, -0.5f, 0} * Time::deltaTime()); }

private:
    // The loop has no exit of its own, and each pass suspends for a quarter second, about 30
    // frames at 1/120 s.
    Routine attack() {
        for (;;) {
            co_await wait::seconds(0.25);
            ++shots;
        }
    }
};

Handle<SceneObject> projectileTemplate() {
    Handle<SceneObject> t = SceneObject::createTemplate("Projectile");
    t->addComponent<Projectile>();
    return t;
}

Handle<SceneObject> enemyTemplate() {
    Handle<SceneObject> t = SceneObject::createTemplate("Enemy");
    auto* skeleton = t->addComponent<SkeletonAnimation>();
    // Both "step" events fall inside the 0.8 s loop, so a walking enemy passes two of them per
    // cycle.
    skeleton->defineAnimation("walk", 0.8f, {{"step", 0.2f}, {"step", 0.6f}});
    skeleton->defineAnimation("hit", 0.3f);
    t->addComponent<Enemy>();
    return t;
}

struct Battle {
    Handle<SceneObject> projectileSource = projectileTemplate();
    Handle<SceneObject> enemySource = enemyTemplate();
    Handle<SceneObject> field = SceneObject::create("Field");
    std::vector<SceneObject*> flying;  // ring: the oldest projectile goes back first
    std::size_t oldest = 0;

    // Member initializers run before this body, so both templates and the field exist by the time
    // the pools refer to them.
    Battle() {
        auto* enemies = SceneObject::create("Enemies", field.get())->addComponent<Quorin::ObjectPooler>();
        enemies->templateObject = enemySource;
        enemies->initSize = kEnemies;
        enemies->prewarm();
        for (int i = 0; i < kEnemies; ++i)
            enemies->pullObjectNSetPosition({static_cast<float>(i % 25), static_cast<float>(i / 25), 0}, true);
        projectiles = SceneObject::create("Projectiles", field.get())->addComponent<Quorin::ObjectPooler>();
        projectiles->templateObject = projectileSource;
        projectiles->initSize = kProjectiles + kRecycledPerFrame;
        projectiles->prewarm();
        // Slots are filled in pull order, so slot 0 holds the oldest projectile, which is where
        // the ring index starts.
        for (int i = 0; i < kProjectiles; ++i) flying.push_back(pull(i));
    }

    SceneObject* pull(int i) {
        return projectiles->pullObjectNSetPosition({static_cast<float>(i % 40), static_cast<float>(i % 50), 0}, true);
    }

    void recycle() {
        for (int i = 0; i < kRecycledPerFrame; ++i) {
            // One goes back before one comes out, so the number in flight stays at 2000. The new
            // one takes the freed slot and becomes the youngest once the index moves on, wrapping
            // from 1999 to 0.
            projectiles->pushObject(flying[oldest]);
            flying[oldest] = pull(i);
            oldest = (oldest + 1) % flying.size();
        }
    }

    Quorin::ObjectPooler* projectiles = nullptr;
};

void BM_BattleFramePooled(benchmark::State& state) {
    Runtime::reset();
    {
        // The inner block ends the battle, and with it the handles it holds, before the final
        // reset.
        Battle battle;
        // Past the first frames and the first routine waits, so the measured frames are steady.
        for (int i = 0; i < 240; ++i) {
            // 240 frames of 1/120 s make 2 s, enough for several 0.25 s waits and for 12 full
            // turns of the projectile ring.
            battle.recycle();
            Runtime::step(kFrame);
        }
        const std::size_t before = allocationCount();
        for (auto _ : state) {
            battle.recycle();
            Runtime::step(kFrame);
        }
        const std::size_t allocations = allocationCount() - before;
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }
    Runtime::reset();
}
BENCHMARK(BM_BattleFramePooled)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Engine/Collider2D.h"
#include "Engine/Physics2D.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "bench/AllocationCount.h"

namespace {

using namespace engine;

class EnterCounter : public Component {
public:
    static inline std::size_t enters = 0;

protected:
    void onTriggerEnter2D(Collider2D& other) override { enters += other.tag.size(); }
};

constexpr std::uint32_t kEnemies = 1, kShots = 2;

struct Mover {
    SceneObject* object;
    Vector2 velocity;  // units per step
};

// A battle field of 16 × 10 units: enemies of radius 0.3 walking a looped road (an ellipse of
// 6 × 3.5, about 30 units long, so neighbours overlap), shots of radius 0.12 flying straight
// and wrapping at the field's edges, every one of them moving each step.
struct Field {
    std::vector<Mover> shots;
    std::vector<SceneObject*> enemies;
    float road = 0;
    float scale = 1;

    // With `layered`, enemies meet only shots and shots only enemies, as in a battle; without it,
    // every overlap pairs (enemies along the road overlap their neighbours).
    Field(int enemyCount, int shotCount, bool layered) {
        Runtime::reset();
        // More colliders get a larger field and road, so that the density stays.
        scale = std::sqrt(static_cast<float>(enemyCount) / 500);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-8 * scale, 8 * scale), y(-5 * scale, 5 * scale), v(-0.08f, 0.08f);
        for (int i = 0; i < enemyCount; ++i) {
            SceneObject* o = SceneObject::create("enemy").get();
            auto* c = o->addComponent<Collider2D>();
            c->setCircle(0.3f);
            c->tag = "Enemy";
            if (layered) {
                c->layers = kEnemies;
                c->meetsLayers = kShots;
            }
            o->addComponent<EnterCounter>();
            enemies.push_back(o);
        }
        for (int i = 0; i < shotCount; ++i) {
            SceneObject* o = SceneObject::create("shot").get();
            o->setLocalPosition({x(rng), y(rng)});
            auto* c = o->addComponent<Collider2D>();
            c->setCircle(0.12f);
            c->tag = "HeroProjectile";
            if (layered) {
                c->layers = kShots;
                c->meetsLayers = kEnemies;
            }
            o->addComponent<EnterCounter>();
            shots.push_back({o, {v(rng), v(rng)}});
        }
        move();
    }

    void move() {
        road += 0.002f;
        const float n = static_cast<float>(enemies.size());
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const float a = (static_cast<float>(i) / n + road) * 6.2831853f;
            // Along the road's length the density would drop by the scale: the road winds more.
            const float wind = 0.4f * (scale - 1) * std::sin(a * 9);
            enemies[i]->setLocalPosition({(6 + wind) * scale * std::cos(a), (3.5f + wind) * scale * std::sin(a)});
        }
        for (Mover& m : shots) {
            Vector3 p = m.object->localPosition();
            p.x += m.velocity.x;
            p.y += m.velocity.y;
            if (p.x > 8 * scale) p.x -= 16 * scale;
            if (p.x < -8 * scale) p.x += 16 * scale;
            if (p.y > 5 * scale) p.y -= 10 * scale;
            if (p.y < -5 * scale) p.y += 10 * scale;
            m.object->setLocalPosition(p);
        }
    }
};

// One trigger step with its enter handlers, after moving every collider. Goal for 500 enemies
// and 2,000 shots: under 0.25 ms a step, and no allocation in a steady step. Twice the colliders
// should cost about twice the time when the overlaps grow alike (layered: shots over the road).
void BM_TriggerStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    for (int i = 0; i < 200; ++i) {  // reach the scratch buffers' peak sizes
        field.move();
        Physics2D::step();
    }
    EnterCounter::enters = 0;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        field.move();
        Physics2D::step();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(allocationCount() - before) / steps;
    state.counters["overlaps"] = static_cast<double>(Physics2D::overlapCount());
    state.counters["colliders"] = static_cast<double>(Physics2D::colliderCount());
    Runtime::reset();
}
// The machine may be shared: the least of several repetitions is the figure to read.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_TriggerStep)
    ->ComputeStatistics("min", least)
    ->ArgNames({"enemies", "shots", "layered"})
    ->Args({500, 2000, 1})
    ->Args({1000, 4000, 1})
    ->Args({2000, 8000, 1})
    ->Args({500, 2000, 0})
    ->Args({1000, 4000, 0})
    ->Unit(benchmark::kMicrosecond);

// The movement alone, to tell it apart from the trigger step above.
void BM_TriggerFieldMoveOnly(benchmark::State& state) {
    Field field(500, 2000, true);
    for (auto _ : state) field.move();
    Runtime::reset();
}
BENCHMARK(BM_TriggerFieldMoveOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

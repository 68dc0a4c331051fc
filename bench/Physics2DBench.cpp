#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "Engine/Collider2D.h"
#include "Engine/Physics2D.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "bench/AllocationCount.h"
#include "bench/DynamicAabbTree.h"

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

    // In switch-on order, as the trigger step lists them.
    std::vector<Collider2D*> colliders() const {
        std::vector<Collider2D*> all;
        for (SceneObject* o : enemies) all.push_back(o->getComponent<Collider2D>());
        for (const Mover& m : shots) all.push_back(m.object->getComponent<Collider2D>());
        return all;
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
// What decides whether two colliders may pair, read once: the scene's layers do not change.
struct PairFilter {
    const SceneObject* owner;
    std::uint32_t layers, meets;

    explicit PairFilter(const Collider2D& c) : owner(c.owner()), layers(c.layers), meets(c.meetsLayers) {}
    bool pairsWith(const PairFilter& o) const { return owner != o.owner && (layers & o.meets) != 0 && (o.layers & meets) != 0; }
};

// A pair of colliders by their indices, the lower in the high half: sorting keys sorts pairs.
std::uint64_t pairKey(std::uint32_t i, std::uint32_t j) {
    return i < j ? std::uint64_t{i} << 32 | j : std::uint64_t{j} << 32 | i;
}
std::uint32_t firstOf(std::uint64_t k) { return static_cast<std::uint32_t>(k >> 32); }
std::uint32_t secondOf(std::uint64_t k) { return static_cast<std::uint32_t>(k); }

// The trigger step done the way a physics engine's broad phase does it, for comparison: a proxy per
// collider in a dynamic AABB tree, moved every step; every proxy put back in queries the tree with
// its fat box for new candidate pairs; the candidates persist while their fat boxes overlap and are
// tested with the engine's own bounds and shape tests every step. The new pairs are counted, not told: the
// enter handlers are the same work in either step.
class TreeTriggerStep {
public:
    TreeTriggerStep(std::vector<Collider2D*> colliders, float margin, float predict)
        : colliders_(std::move(colliders)), tree_(margin, predict) {
        for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
            const WorldShape2D s = colliders_[i]->worldShape();
            filters_.emplace_back(*colliders_[i]);
            shapes_.push_back(s);
            boxes_.push_back(tightBox(s));
            proxies_.push_back(tree_.createProxy(boxes_.back(), i));
            moved_.push_back(i);  // the first step queries every proxy
        }
    }

    // A shape that is not finite gets an empty box: it overlaps nothing and its proxy stays put.
    static bench::Aabb tightBox(const WorldShape2D& s) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        if (!s.finite()) return {inf, inf, -inf, -inf};
        return {s.min.x, s.min.y, s.max.x, s.max.y};
    }

    void step() {
        for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
            const WorldShape2D s = colliders_[i]->worldShape();
            Vector2 d = s.center - shapes_[i].center;
            if (std::fabs(d.x) > 1 || std::fabs(d.y) > 1) d = {};  // wrapped at the field's edge: no prediction
            shapes_[i] = s;
            boxes_[i] = tightBox(s);
            if (tree_.moveProxy(proxies_[i], boxes_[i], d.x, d.y)) moved_.push_back(i);
        }
        reinserts_ += moved_.size();
        found_.clear();
        for (std::uint32_t m : moved_)
            tree_.query(tree_.fatBox(proxies_[m]), [this, m](std::int32_t proxy) {
                const std::uint32_t j = tree_.user(proxy);
                if (j != m && filters_[m].pairsWith(filters_[j])) found_.push_back(pairKey(m, j));
            });
        moved_.clear();
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

        // The last step's candidates still overlapping in fat boxes, and the new ones.
        std::erase_if(candidates_, [this](std::uint64_t k) {
            return !bench::aabbsOverlap(tree_.fatBox(proxies_[firstOf(k)]), tree_.fatBox(proxies_[secondOf(k)]));
        });
        merged_.clear();
        std::set_union(candidates_.begin(), candidates_.end(), found_.begin(), found_.end(), std::back_inserter(merged_));
        std::swap(candidates_, merged_);

        current_.clear();
        // The engine's shape test, after the bounds as in its own step.
        for (std::uint64_t k : candidates_) {
            const std::uint32_t a = firstOf(k), b = secondOf(k);
            if (bench::aabbsOverlap(boxes_[a], boxes_[b]) && Collider2D::shapesOverlap(shapes_[a], shapes_[b]))
                current_.push_back(k);
        }
        // Both lists sorted: the pairs the last step lacked are the ones a trigger step would tell.
        std::size_t p = 0;
        for (std::uint64_t k : current_) {
            while (p < previous_.size() && previous_[p] < k) ++p;
            if (p == previous_.size() || previous_[p] != k) ++entered_;
        }
        std::swap(previous_, current_);
    }

    const std::vector<std::uint64_t>& pairs() const { return previous_; }
    const std::vector<PairFilter>& filters() const { return filters_; }
    const bench::DynamicAabbTree& tree() const { return tree_; }
    std::size_t reinserts() const { return reinserts_; }
    std::size_t entered() const { return entered_; }
    std::size_t candidates() const { return candidates_.size(); }

private:
    std::vector<Collider2D*> colliders_;
    bench::DynamicAabbTree tree_;
    std::vector<PairFilter> filters_;
    std::vector<WorldShape2D> shapes_;
    std::vector<bench::Aabb> boxes_;  // tight, apart from the shapes
    std::vector<std::int32_t> proxies_;
    std::vector<std::uint32_t> moved_;
    std::vector<std::uint64_t> found_, candidates_, merged_, current_, previous_;
    std::size_t entered_ = 0, reinserts_ = 0;
};

// Every pair of the colliders, tested alike.
std::vector<std::uint64_t> bruteForcePairs(const std::vector<Collider2D*>& colliders, const std::vector<PairFilter>& filters) {
    std::vector<WorldShape2D> shapes;
    for (const Collider2D* c : colliders) shapes.push_back(c->worldShape());
    std::vector<std::uint64_t> pairs;
    for (std::uint32_t i = 0; i < shapes.size(); ++i)
        for (std::uint32_t j = i + 1; j < shapes.size(); ++j)
            if (filters[i].pairsWith(filters[j]) && Collider2D::overlaps(shapes[i], shapes[j])) pairs.push_back(pairKey(i, j));
    return pairs;
}

// Margin and displacement prediction of the fat boxes: a shot moves up to 0.11 units a step, an
// enemy about 0.06 (more on the larger roads).
constexpr float kTreeMargin = 0.1f, kTreePredict = 2;

// BM_TriggerStep's scene and motion through the tree. Once per argument set, its pairs are checked
// over the warm-up against every pair tested by brute force and against the engine's pair count.
void BM_TriggerStepDynamicTree(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    const std::vector<Collider2D*> colliders = field.colliders();
    TreeTriggerStep tree(colliders, kTreeMargin, kTreePredict);
    static std::vector<std::array<std::int64_t, 3>> checked;
    const std::array<std::int64_t, 3> args{state.range(0), state.range(1), state.range(2)};
    const bool check = std::find(checked.begin(), checked.end(), args) == checked.end();
    if (check) checked.push_back(args);
    for (int i = 0; i < 200; ++i) {
        field.move();
        tree.step();
        if (!check || (i > 2 && i % 50 != 49)) continue;
        Physics2D::step();
        const std::vector<std::uint64_t> all = bruteForcePairs(colliders, tree.filters());
        if (tree.pairs() != all || all.size() != Physics2D::overlapCount() || !tree.tree().valid()) {
            std::fprintf(stderr, "dynamic tree: step %d has %zu pairs (same set: %d, tree sound: %d), brute force %zu, the engine %zu\n",
                         i, tree.pairs().size(), tree.pairs() == all, tree.tree().valid(), all.size(), Physics2D::overlapCount());
            std::abort();
        }
    }
    const std::size_t reinserted = tree.reinserts(), entered = tree.entered();
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        field.move();
        tree.step();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(allocationCount() - before) / steps;
    state.counters["overlaps"] = static_cast<double>(tree.pairs().size());
    state.counters["reinserts_per_step"] = static_cast<double>(tree.reinserts() - reinserted) / steps;
    state.counters["new_pairs_per_step"] = static_cast<double>(tree.entered() - entered) / steps;
    state.counters["candidates"] = static_cast<double>(tree.candidates());
    state.counters["tree_height"] = static_cast<double>(tree.tree().height());
    Runtime::reset();
}

// The machine may be shared: the least of several repetitions is the figure to read.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The grid's step and the tree's, on the same argument sets.
void triggerScenes(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", least)
        ->ArgNames({"enemies", "shots", "layered"})
        ->Args({500, 2000, 1})
        ->Args({1000, 4000, 1})
        ->Args({2000, 8000, 1})
        ->Args({500, 2000, 0})
        ->Args({1000, 4000, 0})
        ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_TriggerStep)->Apply(triggerScenes);
BENCHMARK(BM_TriggerStepDynamicTree)->Apply(triggerScenes);

// The movement alone, to tell it apart from the trigger step above.
void BM_TriggerFieldMoveOnly(benchmark::State& state) {
    Field field(500, 2000, true);
    for (auto _ : state) field.move();
    Runtime::reset();
}
BENCHMARK(BM_TriggerFieldMoveOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

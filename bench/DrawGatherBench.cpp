/*
 * Times the collection of visible sprites from the engine's draw-order list, once with a still
 * scene and once with objects switched off and on between collections. Both benchmarks fill the
 * global runtime with the same sprites, collect once untimed, then count allocations over the
 * timed loop and reset the runtime.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "bench/AllocationCount.h"

namespace {

using namespace engine;

constexpr int kSprites = 3000;

std::vector<SpriteRenderer*> populate() {
    Runtime::reset();
    std::vector<SpriteRenderer*> all;
    for (int i = 0; i < kSprites; ++i) {
        auto* r = SceneObject::create("s")->addComponent<SpriteRenderer>();
        r->sprite = "enemy";
        // Sorting orders cycle through 0 to 6, so creation order differs from draw order: sprite 7
        // shares order 0 with sprite 0.
        r->setSortingOrder(i % 7);
        all.push_back(r);
    }
    Runtime::step(1.0 / 120);
    return all;
}

// What a window needs each frame: every enabled sprite, in draw order.
void gather(std::vector<const SpriteRenderer*>& out) {
    // Clearing keeps the capacity, so a reused vector does not allocate again.
    out.clear();
    // The list can hold other renderer kinds, hence the cast; a sprite renderer with no sprite
    // name is skipped as well.
    for (const RenderList::Item& item : RenderList::drawOrder())
        if (auto* s = dynamic_cast<const SpriteRenderer*>(item.renderer); s && !s->sprite.empty()) out.push_back(s);
}

void report(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_gather"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

// Goal: at most 50 µs and no allocation.
void BM_DrawGather3000Sprites(benchmark::State& state) {
    populate();
    std::vector<const SpriteRenderer*> out;
    out.reserve(kSprites);
    // The first collection happens before the baseline is read, so one-time work in the list stays
    // out of the count.
    gather(out);
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        gather(out);
        benchmark::DoNotOptimize(out.data());
    }
    report(state, before);
    Runtime::reset();
}
BENCHMARK(BM_DrawGather3000Sprites)->Unit(benchmark::kMicrosecond);

// The battle's churn: 100 sprites go back to their pool and 100 come out between two gathers.
void BM_DrawGather3000SpritesWith100Respawns(benchmark::State& state) {
    auto all = populate();
    std::vector<const SpriteRenderer*> out;
    out.reserve(kSprites);
    gather(out);
    std::size_t next = 0;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            SceneObject* o = all[next]->owner();
            o->setActive(false);
            o->setActive(true);
            // 7 and 3000 share no factor, so the walk touches all 3000 sprites, in 30 passes,
            // before it repeats. Stepping by 7 also stays within one sorting order until it wraps:
            // 0, 7, ... 2996, then 3, which has order 3.
            next = (next + 7) % all.size();
        }
        gather(out);
        benchmark::DoNotOptimize(out.data());
    }
    report(state, before);
    Runtime::reset();
}
BENCHMARK(BM_DrawGather3000SpritesWith100Respawns)->Unit(benchmark::kMicrosecond);

}  // namespace

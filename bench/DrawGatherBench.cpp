#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/SpriteRenderer.h"
#include "bench/AllocationCount.h"

namespace {

using namespace engine;

constexpr int kSprites = 3000;

void populate() {
    Runtime::reset();
    for (int i = 0; i < kSprites; ++i) {
        auto* r = SceneObject::create("s")->addComponent<SpriteRenderer>();
        r->sprite = "enemy";
        r->sortingOrder = i % 7;
    }
    Runtime::step(1.0 / 120);
}

// What a window needs each frame: every visible sprite, in draw order.
void BM_DrawGather3000Sprites(benchmark::State& state) {
    populate();
    std::vector<SpriteRenderer*> out;
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        out.clear();
        for (auto& root : World::roots(static_cast<int>(ObjectRealm::Scene)))
            for (SpriteRenderer* r : root->getComponentsInChildren<SpriteRenderer>())
                if (r->isVisible()) out.push_back(r);
        std::stable_sort(out.begin(), out.end(),
                         [](const SpriteRenderer* a, const SpriteRenderer* b) { return Renderer::drawsBefore(*a, *b); });
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs_per_gather"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    Runtime::reset();
}
BENCHMARK(BM_DrawGather3000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

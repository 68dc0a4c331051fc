#include <benchmark/benchmark.h>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/SkeletonAnimation.h"
#include "bench/AllocationCount.h"

namespace {

using namespace engine;

// Frames of 500 skeletons looping a walk with events (enemies on the road), each with a
// complete listener: a steady frame allocates nothing.
void BM_SkeletonFrame500(benchmark::State& state) {
    Runtime::reset();
    for (int i = 0; i < 500; ++i) {
        auto* s = SceneObject::create("enemy")->addComponent<SkeletonAnimation>();
        s->defineAnimation("walk", 0.5f + 0.001f * static_cast<float>(i), {{"step", 0.1f}, {"step", 0.3f}});
        s->setCompleteListener([](const TrackAnimation& t) { benchmark::DoNotOptimize(t.completions()); });
        s->setAnimation(0, "walk", true)->timeScale = 1.5f;
        s->material.setColor("_Tint", Color::white());
    }
    Runtime::stepFrames(10, 1.0 / 60);
    const std::size_t before = allocationCount();
    for (auto _ : state) Runtime::step(1.0 / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    Runtime::reset();
}
BENCHMARK(BM_SkeletonFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Runtime.h"
#include "Engine/Tweens.h"

// 1,000 running float tweens (endless yoyo loops, so none ends) updated in one frame: the tween
// phase's cost in a busy screen. The goal is 50 µs per frame or less.
static void BM_TweenFrameOf1000Floats(benchmark::State& state) {
    using namespace engine;
    Runtime::reset();
    Tweens::setCapacity(1000, 200);
    std::vector<float> values(1000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * static_cast<float>(i))
            .setEase(Ease::OutQuad)
            .setLoops(-1, LoopType::Yoyo);
    }
    Runtime::step(1.0 / 120);
    for (auto _ : state) {
        Tweens::update();
        benchmark::DoNotOptimize(values.data());
    }
    if (Tweens::activeCount() != values.size()) state.SkipWithError("tweens ended");
    Runtime::reset();
}
BENCHMARK(BM_TweenFrameOf1000Floats)->Name("tween phase of 1000 float tweens")->Unit(benchmark::kMicrosecond);

// The same through the whole frame step, to show what the rest of an empty frame adds.
static void BM_FrameStepWith1000Tweens(benchmark::State& state) {
    using namespace engine;
    Runtime::reset();
    Tweens::setCapacity(1000, 200);
    std::vector<float> values(1000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        Tweens::to([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f).setLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Runtime::step(1.0 / 120);
        benchmark::DoNotOptimize(values.data());
    }
    Runtime::reset();
}
BENCHMARK(BM_FrameStepWith1000Tweens)->Name("frame step with 1000 float tweens")->Unit(benchmark::kMicrosecond);

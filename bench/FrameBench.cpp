#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Component.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

// Outside an unnamed namespace and not inlined: with the whole class tree in view the compiler
// turns the plain loop into an inlined add with no call at all, which is no virtual-call loop.
namespace frame_bench {

struct Ticker {
    virtual ~Ticker() = default;
    virtual void tick() = 0;
};

class Spinner : public engine::Component, public Ticker {
public:
    float angle = 0;
    [[gnu::noinline]] void tick() override { angle += 0.5f; }

protected:
    void onFrame() override { angle += 0.5f; }
};

}  // namespace frame_bench

namespace {

using namespace engine;
using frame_bench::Spinner;
using frame_bench::Ticker;

constexpr int kComponents = 10000;

std::vector<Spinner*> populate() {
    Runtime::reset();
    std::vector<Spinner*> out;
    for (int i = 0; i < kComponents; ++i) out.push_back(SceneObject::create("s")->addComponent<Spinner>());
    Runtime::step(1.0 / 120);  // first-frame handlers
    return out;
}

// A whole frame step over 10,000 active components with a per-frame handler. Compare with the
// plain loop below, over the same objects: the goal is at most twice its time.
void BM_FrameStep10kComponents(benchmark::State& state) {
    populate();
    for (auto _ : state) Runtime::step(1.0 / 120);
    state.SetItemsProcessed(state.iterations() * kComponents);
    Runtime::reset();
}
BENCHMARK(BM_FrameStep10kComponents);

void BM_PlainVirtualLoopSameObjects(benchmark::State& state) {
    std::vector<Spinner*> items = populate();
    std::vector<Ticker*> tickers(items.begin(), items.end());
    for (auto _ : state) {
        for (Ticker* t : tickers) t->tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
    Runtime::reset();
}
BENCHMARK(BM_PlainVirtualLoopSameObjects);

}  // namespace

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCount.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

// Every allocation of this benchmark binary is counted, so a benchmark can report how many
// happened inside its timed loop.
namespace {
std::atomic<std::size_t> gAllocations{0};
}

std::size_t benchAllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

// GCC pairs the free below with the operator new it can see and calls it a mismatch; these are
// the replaced pair itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Sink : Quorin::EventListener<Quorin::OnEnemySpawnedEvent>,
              Quorin::EventListener<Quorin::CheckNotificationEvent>,
              Quorin::EventListener<Quorin::PurchaseFailedEvent> {
    void OnEvent(Quorin::PurchaseFailedEvent e) override { benchmark::DoNotOptimize(count += static_cast<int>(e.pid.size())); }
    void OnEvent(Quorin::OnEnemySpawnedEvent e) override { benchmark::DoNotOptimize(sum += e.position.x); }
    void OnEvent(Quorin::CheckNotificationEvent) override { benchmark::DoNotOptimize(++count); }
    float sum = 0;
    int count = 0;
};

template <typename T>
struct Subscribed {
    explicit Subscribed(int n) : sinks(static_cast<std::size_t>(n)) {
        for (auto& s : sinks) Quorin::EventBus::AddListener<T>(&s);
    }
    ~Subscribed() {
        for (auto& s : sinks) Quorin::EventBus::RemoveListener<T>(&s);
    }
    std::vector<Sink> sinks;
};

void reportAllocations(benchmark::State& state, std::size_t before) {
    const std::size_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// A payload record through its cached-record trigger.
void BM_EventBusTriggerPayload(benchmark::State& state) {
    Subscribed<Quorin::OnEnemySpawnedEvent> subs(static_cast<int>(state.range(0)));
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    float x = 0;
    for (auto _ : state) Quorin::OnEnemySpawnedEvent::trigger({x += 1, 0, 0}, Quorin::EnemyRank::Normal);
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerPayload)->Arg(1)->Arg(8)->Arg(64);

// A fresh payload-free record, raised straight through the bus.
void BM_EventBusTriggerEmpty(benchmark::State& state) {
    Subscribed<Quorin::CheckNotificationEvent> subs(static_cast<int>(state.range(0)));
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) Quorin::EventBus::TriggerEvent(Quorin::CheckNotificationEvent{});
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerEmpty)->Arg(1)->Arg(8)->Arg(64);

// A record with a text payload: the bus itself allocates nothing, but copying a text longer than
// the small-string buffer does, once for the raise and once per listener. Shows the counter counts.
void BM_EventBusTriggerLongText(benchmark::State& state) {
    Subscribed<Quorin::PurchaseFailedEvent> subs(static_cast<int>(state.range(0)));
    const Quorin::PurchaseFailedEvent record("com.example.product.with.a.long.store.id");
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) Quorin::EventBus::TriggerEvent(record);
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerLongText)->Arg(1)->Arg(8);

// Nobody listens: one failed lookup.
void BM_EventBusTriggerUnheard(benchmark::State& state) {
    const std::size_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) Quorin::EventBus::TriggerEvent(Quorin::OnNewRoundStart{});
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerUnheard);

}  // namespace

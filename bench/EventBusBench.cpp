/*
 * Times raising an event on the bus for small, empty and text-carrying records with varying
 * listener counts, and for a record without listeners. Each case subscribes its sinks first, reads
 * the allocation counter, raises one event per iteration and reports the average. The sinks write
 * into values the optimizer must keep, so the handler calls have an effect.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "AssetData/Vocabulary/EnemyRank.h"
#include "bench/AllocationCount.h"

namespace {

// One sink type serves all three records, but a run subscribes it to just the one it raises.
struct Sink : Quorin::EventListener<Quorin::OnEnemySpawnedEvent>,
              Quorin::EventListener<Quorin::CheckNotificationEvent>,
              Quorin::EventListener<Quorin::PurchaseFailedEvent> {
    void OnEvent(Quorin::PurchaseFailedEvent e) override { benchmark::DoNotOptimize(count += static_cast<int>(e.pid.size())); }
    void OnEvent(Quorin::OnEnemySpawnedEvent e) override { benchmark::DoNotOptimize(sum += e.position.x); }
    void OnEvent(Quorin::CheckNotificationEvent) override { benchmark::DoNotOptimize(++count); }
    float sum = 0;
    int count = 0;
};

// Keeps n sinks subscribed to T for the length of a scope. T must be a record Sink listens to, or
// the pointer would not convert to the listener type.
template <typename T>
struct Subscribed {
    explicit Subscribed(int n) : sinks(static_cast<std::size_t>(n)) {
        // The bus is handed the address of each element, so the vector gets its full size up front
        // and must not grow while subscribed.
        for (auto& s : sinks) Quorin::EventBus::AddListener<T>(&s);
    }
    // This body runs before the vector is destroyed, so the sinks are still alive while they are
    // removed.
    ~Subscribed() {
        for (auto& s : sinks) Quorin::EventBus::RemoveListener<T>(&s);
    }
    std::vector<Sink> sinks;
};

// The average is per raise, not per listener. Call it after the timed loop, when the iteration
// count is final.
void reportAllocations(benchmark::State& state, std::size_t before) {
    const std::size_t allocations = allocationCount() - before;
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// A payload record through its cached-record trigger.
void BM_EventBusTriggerPayload(benchmark::State& state) {
    Subscribed<Quorin::OnEnemySpawnedEvent> subs(static_cast<int>(state.range(0)));
    const std::size_t before = allocationCount();
    float x = 0;
    // The position changes as x counts up, so the payload is not a constant the compiler could
    // fold.
    for (auto _ : state) Quorin::OnEnemySpawnedEvent::trigger({x += 1, 0, 0}, Quorin::EnemyRank::Normal);
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerPayload)->Arg(1)->Arg(8)->Arg(64);

// A fresh payload-free record, raised straight through the bus.
void BM_EventBusTriggerEmpty(benchmark::State& state) {
    Subscribed<Quorin::CheckNotificationEvent> subs(static_cast<int>(state.range(0)));
    const std::size_t before = allocationCount();
    for (auto _ : state) Quorin::EventBus::TriggerEvent(Quorin::CheckNotificationEvent{});
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerEmpty)->Arg(1)->Arg(8)->Arg(64);

// A record with a text payload: the bus itself allocates nothing, but copying a text longer than
// the small-string buffer does, once for the raise and once per listener. Shows the counter counts.
void BM_EventBusTriggerLongText(benchmark::State& state) {
    Subscribed<Quorin::PurchaseFailedEvent> subs(static_cast<int>(state.range(0)));
    // The text has 40 characters, too long for the small-string buffer of the common standard
    // libraries. Building the record here keeps its own allocation out of the count; with 8
    // listeners the copies then come to 9 per raise.
    const Quorin::PurchaseFailedEvent record("com.example.product.with.a.long.store.id");
    const std::size_t before = allocationCount();
    for (auto _ : state) Quorin::EventBus::TriggerEvent(record);
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerLongText)->Arg(1)->Arg(8);

// Nobody listens: one failed lookup.
void BM_EventBusTriggerUnheard(benchmark::State& state) {
    const std::size_t before = allocationCount();
    // Sink has no handler for this record and nothing here subscribes to it.
    for (auto _ : state) Quorin::EventBus::TriggerEvent(Quorin::OnNewRoundStart{});
    reportAllocations(state, before);
}
BENCHMARK(BM_EventBusTriggerUnheard);

}  // namespace

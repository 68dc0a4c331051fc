/*
 * Times option parsing with the argument list built inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Host/HostOptions.h"

static void BM_ParseHostOptions(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(host::parseHostOptions({"--frames", "100", "--trace"}));
}
BENCHMARK(BM_ParseHostOptions);

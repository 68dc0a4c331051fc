#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test twice: a debug build with assertions, and
# under AddressSanitizer + UndefinedBehaviorSanitizer. The headless game runs under the sanitizers
# too; the benchmarks run from the optimised build. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QUORIN_WERROR=ON

for preset in dev asan; do
  echo "== build: $preset"
  cmake --preset "$preset" -DQUORIN_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== tests: $preset"
  ctest --preset "$preset" -j "$jobs"
done

echo "== headless game under the sanitizers"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/asan/quorin --headless --frames 1200 --data-dir "$data" --trace
build/asan/quorin --headless --frames 1200 --data-dir "$data" --trace

echo "== benchmarks (short run, optimised build)"
cmake --preset release -DQUORIN_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs" --target quorin_bench
build/release/quorin_bench --benchmark_min_time=0.01
scripts/fuzz.sh

#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test twice: a debug build with assertions, and
# under AddressSanitizer + UndefinedBehaviorSanitizer. The headless game runs under the sanitizers
# too; the benchmarks run from the optimised build. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sections.sh
section setup
scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QUORIN_WERROR=ON

for preset in dev asan; do
  section "build: $preset"
  cmake --preset "$preset" -DQUORIN_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  section "tests: $preset"
  ctest --preset "$preset" -j "$jobs"
done

# ctest gives each test a process of its own; one process for them all fails on state that one
# test leaves to the next.
section "tests: dev, all in one process"
log=$(mktemp)
for t in quorin_engine_tests quorin_tests; do
  build/dev/$t --gtest_brief=1 2>"$log" || { tail -n 40 "$log" >&2; echo "$t fails as one process" >&2; exit 1; }
done
rm -f "$log"

section "headless game under the sanitizers"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/asan/quorin --headless --frames 1200 --data-dir "$data" --trace
build/asan/quorin --headless --frames 1200 --data-dir "$data" --trace

section "every stage of the content pack under the battle autoplay (sanitizers, short cap)"
for id in $(grep -o '"stageId": *[0-9]*' content/stages.json | grep -o '[0-9]*$'); do
  rm -rf "$data/battle"
  printf 'stage %s: ' "$id"
  build/asan/quorin --headless --battle "$id" --seed 7 --frames 3000 --frame-time 0.05 --data-dir "$data/battle" | tail -n 1
done

section "one seed plays one battle byte for byte"
build/asan/quorin --headless --battle 1 --seed 7 --trace --data-dir "$data/seed1" >"$data/seed1.txt"
build/asan/quorin --headless --battle 1 --seed 7 --trace --data-dir "$data/seed2" >"$data/seed2.txt"
cmp "$data/seed1.txt" "$data/seed2.txt"
tail -n 1 "$data/seed1.txt"
grep -q "autoplay: result win" "$data/seed1.txt" || { echo "the battle autoplay did not win stage 1"; exit 1; }

section "build: release (benchmarks only)"
cmake --preset release -DQUORIN_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs" --target quorin_bench
section "benchmarks (short run, optimised build)"
build/release/quorin_bench --benchmark_min_time=0.01
section_end
scripts/fuzz.sh
echo "-- all: ${SECONDS}s"

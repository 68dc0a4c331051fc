#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test twice: optimised, and under
# AddressSanitizer + UndefinedBehaviorSanitizer. The headless game runs under the sanitizers too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for preset in dev asan; do
  echo "== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== tests: $preset"
  ctest --preset "$preset" -j "$jobs"
done

echo "== headless game under the sanitizers"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/asan/quorin --frames 1200 --data-dir "$data" --trace
build/asan/quorin --frames 1200 --data-dir "$data" --trace

echo "== headless battle: stage 1, seed 7, twice under the sanitizers, the same lines and a win"
battle1=$(build/asan/quorin --battle 1 --seed 7 --data-dir "$data/battle" --trace)
battle2=$(build/asan/quorin --battle 1 --seed 7 --data-dir "$data/battle" --trace)
[ "$battle1" = "$battle2" ] || { echo "the battle autoplay printed different lines on the same seed"; exit 1; }
grep -q "autoplay: result win" <<<"$battle1" || { echo "the battle autoplay did not win stage 1"; exit 1; }

echo "== benchmarks (short run)"
build/dev/quorin_bench --benchmark_min_time=0.01
scripts/fuzz.sh

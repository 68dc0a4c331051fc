#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build/fuzz and runs them side by side, each for a bounded time from its seeds in
# fuzz/corpus/<target>. `fuzz.sh build` only builds, `fuzz.sh run` only runs; no argument does both.
# FUZZ_SECONDS sets the time per target (default 20), FUZZ_JOBS the build's jobs (default at most 8).
# Exits non-zero when a target crashes; the crashing input is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sections.sh

seconds=${FUZZ_SECONDS:-20}
mode=${1:-all}
case $mode in build | run | all) ;; *) echo "usage: fuzz.sh [build|run]" >&2; exit 2 ;; esac
jobs=${FUZZ_JOBS:-$(nproc)}
[ -z "${FUZZ_JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done

if [ "$mode" != run ]; then
  section "fuzz: build"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORIN_FUZZ=ON -DQUORIN_BENCH=OFF -DQUORIN_WERROR="${QUORIN_WERROR:-OFF}" >/dev/null
  cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"
  section_end
fi
[ "$mode" = build ] && exit 0

section "fuzz: ${targets[*]} (${seconds}s each, side by side)"
mkdir -p build/fuzz/findings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
  # New inputs go to the scratch folder; the checked-in seeds stay as they are.
  mkdir "$work/$t"
  build/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/findings/"$t"- "$work/$t" fuzz/corpus/"$t" >build/fuzz/"$t".log 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  log=build/fuzz/"$t".log
  status=0
  wait "${pids[$i]}" || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz target $t failed; input in build/fuzz/findings/, log in $log" >&2
    [ "$failed" -ne 0 ] || failed=$status
    continue
  fi
  echo "$t:"
  grep '^stat::number_of_executed_units\|^stat::peak_rss_mb' "$log"
done
section_end
exit "$failed"

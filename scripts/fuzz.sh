#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build/fuzz and runs each for a bounded time from its seeds in fuzz/corpus/<target>.
# FUZZ_SECONDS sets the time per target (default 20). Exits non-zero on the first crash; the
# crashing input is left in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sections.sh

seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets=()
for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done

section "fuzz: build"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORIN_FUZZ=ON -DQUORIN_BENCH=OFF -DQUORIN_WERROR="${QUORIN_WERROR:-OFF}" >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"

mkdir -p build/fuzz/findings
for t in "${targets[@]}"; do
  section "fuzz: $t (${seconds}s)"
  work=$(mktemp -d)
  log=build/fuzz/"$t".log
  status=0
  # New inputs go to the scratch folder; the checked-in seeds stay as they are.
  build/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/findings/"$t"- "$work" fuzz/corpus/"$t" >"$log" 2>&1 || status=$?
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz target $t failed; input in build/fuzz/findings/, log in $log" >&2
    exit "$status"
  fi
  grep '^stat::number_of_executed_units\|^stat::peak_rss_mb' "$log"
done
section_end

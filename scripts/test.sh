#!/usr/bin/env bash
# Sets up the machine, then builds and runs every test twice: a debug build with assertions, and
# under AddressSanitizer + UndefinedBehaviorSanitizer. The headless game runs under the sanitizers
# too; the benchmarks run from the optimised build. Every build treats warnings as errors.
# The next build runs in the background (niced) while the tests of the one before run, so the
# cores the tests leave idle compile; its output is shown when it is joined.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sections.sh
section setup
scripts/setup.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QUORIN_WERROR=ON

scratch=$(mktemp -d)
background=()
cleanup() {
  local pid
  for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  kill $(jobs -p) 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# start NAME COMMAND...: runs COMMAND in the background, niced, into $scratch/NAME.log.
start() {
  local name=$1
  shift
  set -m  # its own process group, so that the exit trap can stop all of it
  (
    renice -n 10 -p "$BASHPID" >/dev/null
    local began=$SECONDS rc=0
    "$@" || rc=$?
    echo "-- $name: $((SECONDS - began))s in the background (from ${began}s)"
    exit "$rc"
  ) >"$scratch/$name.log" 2>&1 &
  set +m
  background+=($!)
  eval "pid_${name//[^a-z]/_}=$!"
}
# join NAME: waits for a background command, shows its output and fails as it failed.
join() {
  local name=$1 pidvar="pid_${1//[^a-z]/_}" status=0
  section "$name"
  wait "${!pidvar}" || status=$?
  cat "$scratch/$name.log"
  [ "$status" -eq 0 ] || { echo "$name failed ($status)" >&2; exit "$status"; }
}

build() {
  cmake --preset "$1" -DQUORIN_WERROR=ON >/dev/null || return
  cmake --build --preset "$1" -j "$jobs" "${@:2}"
}

section "build: dev"
build dev
start "build: asan" build asan

# ctest gives each test a process of its own; one process for them all fails on state that one
# test leaves to the next. Those two runs take a core each while ctest runs beside them (every
# test works in a folder of its own).
one_process=(quorin_engine_tests quorin_tests)
pids=()
for t in "${one_process[@]}"; do
  build/dev/$t --gtest_brief=1 >"$scratch/$t.out" 2>"$scratch/$t.err" &
  pids+=($!)
done

section "tests: dev"
ctest --preset dev -j "$jobs"

section "tests: dev, all in one process"
failed=""
for i in "${!one_process[@]}"; do
  t=${one_process[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  cat "$scratch/$t.out"
  [ "$status" -eq 0 ] || { tail -n 40 "$scratch/$t.err" >&2; echo "$t fails as one process" >&2; failed=1; }
done
[ -z "$failed" ] || exit 1

join "build: asan"
start "build: release (benchmarks only)" build release --target quorin_bench
start "build: fuzz" env FUZZ_JOBS="$jobs" scripts/fuzz.sh build

# The dev run's times let ctest start the slowest tests first, so they do not end the run alone.
section "tests: asan"
mkdir -p build/asan/Testing/Temporary
cp build/dev/Testing/Temporary/CTestCostData.txt build/asan/Testing/Temporary/ 2>/dev/null || true
ctest --preset asan -j "$jobs"

data=$scratch/data
mkdir -p "$data"
section "headless game under the sanitizers"
build/asan/quorin --headless --frames 1200 --data-dir "$data/game" --trace
build/asan/quorin --headless --frames 1200 --data-dir "$data/game" --trace

# Each stage plays in its own process and folder; the lines print in the stages' order.
section "every stage of the content pack under the battle autoplay (sanitizers, short cap)"
stages=$(grep -o '"stageId": *[0-9]*' content/stages.json | grep -o '[0-9]*$')
play_stage() {
  build/asan/quorin --headless --battle "$1" --seed 7 --frames 3000 --frame-time 0.05 \
      --data-dir "$2/battle$1" >"$2/stage$1.out" 2>"$2/stage$1.err" || echo $? >"$2/stage$1.failed"
}
export -f play_stage
printf '%s\n' $stages | xargs -P "$jobs" -I{} bash -c 'play_stage "$1" "$2"' _ {} "$data"
for id in $stages; do
  printf 'stage %s: ' "$id"
  tail -n 1 "$data/stage$id.out"
  cat "$data/stage$id.err" >&2
  if [ -e "$data/stage$id.failed" ]; then
    echo "stage $id failed ($(cat "$data/stage$id.failed"))" >&2
    exit 1
  fi
done

section "one seed plays one battle byte for byte"
build/asan/quorin --headless --battle 1 --seed 7 --trace --data-dir "$data/seed1" >"$data/seed1.txt" &
first=$!
build/asan/quorin --headless --battle 1 --seed 7 --trace --data-dir "$data/seed2" >"$data/seed2.txt"
wait "$first"
cmp "$data/seed1.txt" "$data/seed2.txt"
tail -n 1 "$data/seed1.txt"
grep -q "autoplay: result win" "$data/seed1.txt" || { echo "the battle autoplay did not win stage 1"; exit 1; }

join "build: release (benchmarks only)"
section "benchmarks (short run, optimised build)"
build/release/quorin_bench --benchmark_min_time=0.01
join "build: fuzz"
section_end
scripts/fuzz.sh run
echo "-- all: ${SECONDS}s"

#!/usr/bin/env bash
# Plays every stage of the content pack under the battle autoplay (headless, release build) and
# reports, per stage and for the whole campaign, how many times faster than real time it runs in
# CPU time (game seconds: frames × the host's frame time; CPU: user + system of the process).
# Usage: scripts/campaign-speed.sh [--jobs N] [--seed N] [--bin PATH] [STAGE...]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4 seed=1 bin=build/release/quorin
stages=()
while (($#)); do
    case "$1" in
        --jobs) jobs=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --bin) bin=$2; shift 2 ;;
        -*) echo "campaign-speed: unknown option $1" >&2; exit 2 ;;
        *) stages+=("$1"); shift ;;
    esac
done
[[ -x $bin ]] || { echo "campaign-speed: no $bin (cmake --preset release && cmake --build --preset release --target quorin)" >&2; exit 2; }
if ((${#stages[@]} == 0)); then
    mapfile -t stages < <(python3 -c 'import json; [print(s["stageId"]) for s in json.load(open("content/stages.json"))["listStage"]]')
fi
frame_time=$(python3 -c 'print(1/120)')  # the host's default frame step
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

play() {
    local stage=$1 dir
    dir=$(mktemp -d -p "$out")
    /usr/bin/time -f "%U %S" -o "$dir/time" "$bin" --headless --battle "$stage" --seed "$seed" --trace \
        --data-dir "$dir/data" >"$dir/trace" 2>"$dir/err" || true
    local frames cpu result
    frames=$(sed -n 's/^host: stopped after \([0-9]*\) frames$/\1/p' "$dir/trace" | tail -1)
    cpu=$(awk '{print $1 + $2}' "$dir/time" | tail -1)
    result=$(sed -n 's/^autoplay: result \([a-z]*\).*/\1/p' "$dir/trace" | tail -1)
    echo "$stage ${frames:-0} ${cpu:-0} ${result:-failed}" >"$out/stage-$stage"
}
export -f play
export out bin seed
printf '%s\n' "${stages[@]}" | xargs -P "$jobs" -I{} bash -c 'play {}'

printf '%6s %9s %9s %8s %9s %s\n' stage frames game_s cpu_s speed_x result
cat "$out"/stage-* | sort -n | awk -v ft="$frame_time" '
    { game = $2 * ft; speed = $3 > 0 ? game / $3 : 0; tg += game; tc += $3
      printf "%6d %9d %9.1f %8.2f %9.0f %s\n", $1, $2, game, $3, speed, $4 }
    END { printf "%6s %9s %9.1f %8.2f %9.0f\n", "all", "", tg, tc, (tc > 0 ? tg / tc : 0) }'

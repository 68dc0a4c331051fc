#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it (in a window when a display is there).
# Extra arguments go to quorin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorin
# Without a display and without arguments the game would step headless until stopped, showing
# nothing: play the first launch into the first stage's battle under the autoplay instead, with
# its trace, on a scratch data folder, and end.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; playing stage 1 headless under the battle autoplay (give arguments to choose)" >&2
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  build/release/quorin --headless --battle 1 --seed 1 --trace --data-dir "$data"
  exit
fi
exec build/release/quorin "$@"

#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it (in a window when a display is there).
# Extra arguments go to quorin.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorin
exec build/release/quorin "$@"

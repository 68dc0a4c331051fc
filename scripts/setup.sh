#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
set -euo pipefail

# The window: SDL2 and its font library with the DejaVu face, zlib for the PNG screenshots, and
# a virtual X display for running the window by hand without a screen (the tests use the
# windowing library's offscreen driver and need none); xvfb-run needs xauth, which installing
# without recommends leaves out.
packages=(cmake g++ ninja-build libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libsqlite3-dev clang libclang-rt-14-dev
          libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core zlib1g-dev xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./run.sh        the 800 x 480 windowed program (shooter_wide)
#   ./run.sh std    the 800 x 600 full-screen program (shooter_std)
set -euo pipefail
cd "$(dirname "$0")"
program=shooter_wide
case "${1:-wide}" in
  wide) program=shooter_wide ;;
  std) program=shooter_std ;;
  *) echo "usage: ./run.sh [wide|std]" >&2; exit 2 ;;
esac
# A build folder left by another user (root's first run, say) is named in one line.
bash scripts/check-build-folder.sh run.sh build/release
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSHOOTER_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target "$program"
exec "build/release/$program"

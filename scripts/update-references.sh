#!/usr/bin/env bash
# Writes the reference runs of the stage scenes (tests/scenes/replay/references/) anew after an
# intended change of behaviour: builds the test program in the sanitizer build folder and runs
# it with SHOOTER_UPDATE_REFERENCES=1. Review the diff of the references like code.
#   scripts/update-references.sh            every stage in both profiles
#   scripts/update-references.sh '*Stage3*' only the runs that match a test filter
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-*}"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_SANITIZE=ON -DSHOOTER_TESTS=ON >/dev/null
cmake --build build/test -j "$(nproc)" --target test_scenes_replay
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SHOOTER_HEADLESS=1
# The same sanitizer options as the tests' (see tests/CMakeLists.txt, which says why the
# runtime's own __tls_get_addr handling is off).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
SHOOTER_UPDATE_REFERENCES=1 build/test/tests/test_scenes_replay --gtest_filter="Stages/ReplayTest.*/$filter"
git status --short tests/scenes/replay/references

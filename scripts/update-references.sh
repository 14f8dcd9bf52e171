#!/usr/bin/env bash
# Writes the reference runs of the stage scenes (tests/scenes/replay/references/) anew after an
# intended change of behaviour: builds the test program in the sanitizer build folder and runs
# it with SHOOTER_UPDATE_REFERENCES=1. Review the diff of the references like code.
#   scripts/update-references.sh               every stage in both profiles
#   scripts/update-references.sh Stage3_wide   one run, named as its test case is
#   scripts/update-references.sh '*Stage3*'    the runs whose names match (* and ? as wildcards)
# A name or pattern that matches no run ends the script with one line and exit code 1.
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-*}"
bash scripts/check-build-folder.sh update-references.sh build/test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_SANITIZE=ON -DSHOOTER_TESTS=ON >/dev/null
cmake --build build/test -j "$(nproc)" --target test_scenes_replay
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SHOOTER_HEADLESS=1
# The same sanitizer options as the tests' (see tests/CMakeLists.txt, which says why the
# runtime's own __tls_get_addr handling is off).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
program=build/test/tests/test_scenes_replay
pattern="Stages/ReplayTest.*/$filter"
# The listing has a line for the suite and one, indented, for each run that matches.
listing=$("$program" --gtest_list_tests --gtest_filter="$pattern")
if ! grep -q '^  ' <<<"$listing"; then
  echo "update-references.sh: no reference run matches '$filter'; the runs are named Stage1_wide" \
    "to Stage8_wide and Stage1_std to Stage8_std (a pattern such as '*Stage3*' takes both" \
    "profiles)" >&2
  exit 1
fi
SHOOTER_UPDATE_REFERENCES=1 "$program" --gtest_filter="$pattern"
git status --short tests/scenes/replay/references

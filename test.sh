#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds the tests with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test headless; then builds the platform and
# the tests of its threaded parts with ThreadSanitizer and runs them (on virtual X displays of
# their own). Arguments go to the first ctest.
set -euo pipefail
cd "$(dirname "$0")"
# A build folder left by another user (root's first run, say) is named in one line.
bash scripts/check-build-folder.sh test.sh build/test build/tsan
bash scripts/install-deps.sh
# Every source is in the .clang-format style and within 100 columns (scripts/format.sh fixes it).
bash scripts/format.sh --check
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_SANITIZE=ON -DSHOOTER_TESTS=ON >/dev/null
cmake --build build/test -j "$(nproc)"
# Each test carries its environment (no display or sound device, the sanitizers' options and
# leak suppressions) in its registration, so a plain ctest in build/test runs the same.
status=0
(cd build/test && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
# ThreadSanitizer: only the platform and the one test program of its threaded parts are built
# (see tests/threads), not the game a second time.
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_SANITIZE=thread -DSHOOTER_TESTS=ON \
  >/dev/null
cmake --build build/tsan -j "$(nproc)" --target test_threads
# ThreadSanitizer's runtime cannot start where the kernel spreads memory mappings wider than it
# expects (vm.mmap_rnd_bits above 28 to 30): there the tests run with address randomisation off
# for them, and where even that is refused, this part is skipped with a note.
tsan_run=()
if ! build/tsan/tests/threads/test_threads --gtest_list_tests >/dev/null 2>&1; then
  if setarch "$(uname -m)" -R build/tsan/tests/threads/test_threads --gtest_list_tests \
    >/dev/null 2>&1; then
    tsan_run=(setarch "$(uname -m)" -R)
  else
    echo "test.sh: ThreadSanitizer's runtime does not start on this machine; its tests are skipped"
    exit $status
  fi
fi
(cd build/tsan && "${tsan_run[@]}" ctest --output-on-failure -j "$(nproc)" -L threads) ||
  status=$?
exit $status

#!/usr/bin/env bash
# The first X errors of a process, on four threads at once (x_error_probe together): the
# handler describes them one at a time. Xlib loads its error database at the first
# description, and two loads at once free memory twice (AddressSanitizer's report, in a few
# launches of a hundred). So:
#  - with the descriptions made to meet (`together meet`: the first waits for a second to
#    begin), none may begin while another runs, in any build;
#  - 100 launches as they come, in a sanitizer build, must all end cleanly.
# Argument: x_error_probe.
set -u
probe="$1"
. "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset SHOOTER_HEADLESS
# The leak check at exit costs more than the rest of a launch and is not what is tested here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 640x480
fail() {
  echo "FAILED: $*"
  exit 1
}

timeout 60 "$probe" together meet 2>"$work/err"
code=$?
cat "$work/err"
[ $code -ne 2 ] || fail "the probe could not run"
grep -qx "probe: together done" "$work/err" || fail "the probe did not end its run (exit $code)"
described=$(grep -c "^X error (the program goes on): BadWindow" "$work/err")
[ "$described" -ge 2 ] || fail "fewer than two errors were described: $described"
grep -q "^probe: two descriptions at once" "$work/err" &&
  fail "two threads described their errors at once"
[ $code -eq 0 ] || fail "the probe ended with $code"

launches=100
for i in $(seq $launches); do
  timeout 60 "$probe" together >"$work/out" 2>&1
  code=$?
  if [ $code -ne 0 ] || ! grep -qx "probe: together done" "$work/out"; then
    head -40 "$work/out"
    fail "launch $i of $launches ended with $code"
  fi
done
echo "four threads' first errors described one at a time; $launches launches ended cleanly"

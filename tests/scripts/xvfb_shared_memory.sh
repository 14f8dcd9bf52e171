#!/usr/bin/env bash
# Our own present on X servers that cannot share the program's memory, through picture_probe
# (the picture must show exactly in both windows it makes, put over the connection):
#   without MIT-SHM (Xvfb -extension MIT-SHM): and no line of Xlib's about the missing
#     extension on stderr;
#   in an IPC namespace of its own, where the server refuses every segment of ours, with that
#     refusal going to a handler of the probe's own (as to SDL's, set over the platform's for a
#     moment around its own shared-memory requests): the present finds that the segment does
#     not work, and no error of its check is logged.
# Arguments: picture_probe.
set -u
probe="$1"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT

fail() {
  echo "$1"
  echo "stdout:"; cat "$work/out"
  echo "stderr:"; cat "$work/err"
  exit 1
}

# Runs the probe on a server of its own, started with the given options (and wrapper).
run_probe() {
  XVFB_OPTIONS="$1" XVFB_WRAP="$2" start_xvfb 1024x768
  timeout 120 "$probe" $3 >"$work/out" 2>"$work/err"
  code=$?
  stop_xvfb
}

run_probe "-extension MIT-SHM" "" ""
[ $code -eq 0 ] || fail "without MIT-SHM the picture is not shown exactly (exit code $code)"
[ "$(grep -cx "picture exact" "$work/out")" -eq 2 ] || fail "without MIT-SHM: not two pictures"
grep -q "MIT-SHM" "$work/err" && fail "without MIT-SHM stderr has a line about it"
echo "without MIT-SHM: the picture exact, nothing about the extension on stderr"

if ! unshare --ipc --user --map-root-user true 2>/dev/null; then
  echo "skipped: no IPC namespace can be made here for a server that refuses the segments"
  exit 0
fi
run_probe "" "unshare --ipc --user --map-root-user" access-errors-elsewhere
[ $code -eq 0 ] || fail "with the segment refused the picture is not shown exactly (exit code $code)"
[ "$(grep -cx "picture exact" "$work/out")" -eq 2 ] || fail "segment refused: not two pictures"
refusals=$(sed -n 's/^access errors elsewhere \([0-9]*\)$/\1/p' "$work/out")
[ "${refusals:-0}" -ge 1 ] || fail "the server did not refuse a segment: the case was not made"
grep -q "^X error" "$work/err" && fail "an error of the segment's check was logged"
echo "segment refused, its refusal lost to another handler ($refusals): the picture exact"

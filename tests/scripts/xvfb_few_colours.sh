#!/usr/bin/env bash
# Starts each program given on a virtual X display whose screen keeps its colours in a palette
# of 256 (8 bits a pixel), where nothing the present draws can be shown, and expects it to say
# so in one line and end with an error at once, rather than run in a black window.
# Arguments: the programs.
set -u
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT

start_xvfb 1024x768 8
errors="$SHOOTER_LOCK_DIR/errors"
for bin in "$@"; do
  name=$(basename "$bin")
  "$bin" 2>"$errors" & pid=$!
  wait_exit $pid 60
  code=$?
  [ $code -ne 124 ] || { echo "$name ran on"; exit 1; }
  [ $code -ne 0 ] || { echo "$name ended with 0"; exit 1; }
  expected="$name: a display is needed to play: the screen shows 256 colours (8 bits a pixel);"
  expected="$expected the game needs thousands (15 bits or more)"
  if [ "$(cat "$errors")" != "$expected" ]; then
    echo "$name said, instead of one line about the colours:"
    cat "$errors"
    exit 1
  fi
  echo "$name: exit code $code, one line: $expected"
done

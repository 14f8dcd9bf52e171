#!/usr/bin/env bash
# A paused game shows its picture again when a window over it goes away: on a virtual X
# display with no window manager (so no compositor keeps the covered part), the program is
# brought to a still picture, the screen is saved, a window of another client is mapped over
# the game and removed, and the screen must show the saved picture again, exactly.
#   shooter_wide: stage 1, paused with S;
#   shooter_std:  stage 1, inactive (the keyboard focus taken away), which pauses it.
# Arguments: program, screen_probe, wide or std.
set -u
bin="$1"
probe="$2"
kind="$3"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
scratch=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$scratch"' EXIT

fail() { echo "$1"; "$probe" save "$scratch/failed.ppm" >/dev/null 2>&1; kill $pid 2>/dev/null; exit 1; }

start_xvfb 1024x768
"$bin" & pid=$!
still_in_stage1 "$kind" "$probe" "$scratch/paused.ppm"

# A window over the middle of the game, then gone.
"$probe" cover 312 234 400 300 300 || fail "no window could be put over the game"
wait_for 10 "$probe" same "$scratch/paused.ppm" ||
  fail "after the window over it went away, the game's picture is not whole again"
kill -0 $pid 2>/dev/null || fail "the game ended"
kill $pid
wait $pid 2>/dev/null
echo "$kind: the picture is whole again after a window over the paused game went away"

#!/usr/bin/env bash
# A paused game's picture is whole after its window is resized: on a virtual X display with no
# window manager, the program is brought to a still picture shown 1:1, the screen is saved, the
# game's window is given other sizes from outside, and after each the window must show the
# saved picture placed and scaled to its new size, the bands black, although the game presents
# nothing new.
#   shooter_wide: stage 1 paused with S on a 1024x768 screen; its 800x480 window made 600x400,
#                 then 700x300;
#   shooter_std:  stage 1, inactive (which pauses it), on an 800x600 screen; its window made
#                 700x400, then 500x560.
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

if [ "$kind" = wide ]; then
  start_xvfb 1024x768
  picture=(800 480)
  sizes=("600 400" "700 300")
else
  start_xvfb 800x600
  picture=(800 600)
  sizes=("700 400" "500 560")
fi
"$bin" & pid=$!
still_in_stage1 "$kind" "$probe" "$scratch/paused.ppm"
read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4}
  /Absolute upper-left Y:/ {y=$4} END {print x, y}')

for size in "${sizes[@]}"; do
  read -r w h <<<"$size"
  xdotool windowsize "$win" "$w" "$h" || fail "the window could not be resized"
  wait_for 10 "$probe" resized "$scratch/paused.ppm" "$x" "$y" "${picture[@]}" "$x" "$y" "$w" "$h" ||
    fail "after the window was made ${w}x${h}, the paused picture is not shown whole in it"
  echo "$kind: the paused picture is whole in the window made ${w}x${h}"
done
kill -0 $pid 2>/dev/null || fail "the game ended"
kill $pid
wait $pid 2>/dev/null

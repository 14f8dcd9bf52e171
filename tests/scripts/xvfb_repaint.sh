#!/usr/bin/env bash
# A paused game shows its whole picture again without presenting anything new: on a virtual X
# display with no window manager (so no compositor keeps a covered part), the program is
# brought to a still picture in stage 1 and the screen is saved; then
#   cover:  a window of another client is mapped over the game and removed, and the screen
#           must show the saved picture again, exactly (a 1024x768 screen);
#   resize: the game's window is given other sizes from outside, and after each the window
#           must show the saved picture placed and scaled to its new size, the bands black.
#           shooter_wide's 800x480 window (a 1024x768 screen) is made 600x400, then 700x300;
#           shooter_std's (an 800x600 screen, the picture 1:1) 700x400, then 500x560.
# shooter_wide stands still paused with S; shooter_std inactive (the keyboard focus taken
# away), which pauses it.
# Arguments: program, screen_probe, wide or std, cover or resize.
set -u
bin="$1"
probe="$2"
kind="$3"
after="$4"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
scratch=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$scratch"' EXIT

fail() { echo "$1"; "$probe" save "$scratch/failed.ppm" >/dev/null 2>&1; kill $pid 2>/dev/null; exit 1; }

if [ "$after" = resize ] && [ "$kind" = std ]; then
  start_xvfb 800x600
  picture=(800 600)
  sizes=("700 400" "500 560")
else
  start_xvfb 1024x768
  picture=(800 480)
  sizes=("600 400" "700 300")
fi
"$bin" & pid=$!
still_in_stage1 "$kind" "$probe" "$scratch/paused.ppm"

if [ "$after" = cover ]; then
  # A window over the middle of the game, then gone.
  "$probe" cover 312 234 400 300 300 || fail "no window could be put over the game"
  wait_for 30 "$probe" same "$scratch/paused.ppm" ||
    fail "after the window over it went away, the game's picture is not whole again"
  echo "$kind: the picture is whole again after a window over the paused game went away"
else
  read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} END {print x, y}')
  for size in "${sizes[@]}"; do
    read -r w h <<<"$size"
    xdotool windowsize "$win" "$w" "$h" || fail "the window could not be resized"
    wait_for 30 "$probe" resized "$scratch/paused.ppm" "$x" "$y" "${picture[@]}" "$x" "$y" \
      "$w" "$h" ||
      fail "after the window was made ${w}x${h}, the paused picture is not shown whole in it"
    echo "$kind: the paused picture is whole in the window made ${w}x${h}"
  done
fi
kill -0 $pid 2>/dev/null || fail "the game ended"
kill $pid
wait $pid 2>/dev/null

#!/usr/bin/env bash
# Starts shooter_wide on a virtual X display, checks that its window shows 800 x 480 client
# pixels under the game's title, waits for its first drawn frame, then presses Esc and
# expects the program to end with 0.
set -u
bin="$1"
probe="$2"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT

start_xvfb 1024x768
"$bin" & pid=$!
# The window is looked up once a frame is drawn: SDL may make it anew for its renderer.
wait_for 60 "$probe" drawn || { echo "no frame was drawn"; kill $pid; exit 1; }
win=$(find_window "Stellar Vanguard") || { echo "no window appeared"; kill $pid; exit 1; }
size=$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "800x480" ] || { echo "client area is $size, not 800x480"; kill $pid; exit 1; }
end_with_escape "$win" $pid
echo "window 800x480, first frame drawn, Esc ended it with 0"

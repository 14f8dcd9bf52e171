#!/usr/bin/env bash
# Starts shooter_wide on a virtual X display, checks that its window shows 800 x 480 client
# pixels under the game's title, then presses Esc and expects the program to end with 0.
set -u
bin="$1"
for tool in xvfb-run xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 0; }
done
export SDL_AUDIODRIVER=dummy SHOOTER_LOCK_DIR
unset SDL_VIDEODRIVER SHOOTER_HEADLESS
SHOOTER_LOCK_DIR=$(mktemp -d)
trap 'rm -rf "$SHOOTER_LOCK_DIR"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" & pid=$!
  win=""
  for i in $(seq 1 100); do
    win=$(xdotool search --name "Stellar Vanguard" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window appeared"; kill $pid; exit 1; }
  size=$(xwininfo -id "$win" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
  [ "$size" = "800x480" ] || { echo "client area is $size, not 800x480"; kill $pid; exit 1; }
  sleep 0.3
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key --window "$win" Escape 2>/dev/null || xdotool key Escape
  for i in $(seq 1 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "Esc did not end the program"; kill $pid; exit 1; fi
  wait $pid
  code=$?
  [ $code -eq 0 ] || { echo "exit code $code"; exit 1; }
  echo "window 800x480, Esc ended it with 0"
' "$bin"

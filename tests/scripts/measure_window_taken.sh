#!/usr/bin/env bash
# Counts hangs when another program destroys the game's window or its error box (not a test: a
# measurement, by hand, of builds old and new). Each run starts the program on a virtual X
# display of its own (with no window manager, openbox or twm), destroys the window as
# `xdotool windowclose` does a second after it is shown, waits a second, then ends the program
# the way asked, and counts the runs where it was still there 15 s later (then killed).
#   term, int: SIGTERM, SIGINT;
#   second: a second copy started (it asks the first to come to the front), then SIGTERM;
#   box: a copy with one picture missing, its error box destroyed, then SIGTERM.
# Arguments: program, window manager (none, openbox, twm), end, number of runs. Prints a line a
# run (the exit code, and the first copy's stderr's lines) and then "N hangs of M".
set -u
bin="$1"
manager="$2"
end="$3"
runs="$4"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
unset CI
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
program="$bin"
name="Stellar Vanguard"
if [ "$end" = box ]; then
  game_folder "$bin" "$work/game" one-missing
  program="$work/game/$(basename "$bin")"
  name="エラー発生"
fi
hangs=0
for run in $(seq "$runs"); do
  start_xvfb 1024x768
  manager_pid=""
  if [ "$manager" != none ]; then
    "$manager" >/dev/null 2>&1 & manager_pid=$!
    wait_for 30 sh -c 'xwininfo -root -children | grep -q "child"' # the server answers
    sleep 2  # the window manager has taken the screen
  fi
  "$program" >/dev/null 2>"$work/err" & pid=$!
  win=$(find_window "$name" 60)
  wait_for 30 sh -c "xwininfo -id $win | grep -q IsViewable"
  sleep 1
  xdotool windowclose "$win" 2>/dev/null
  sleep 1
  case "$end" in
    term | box) kill -TERM $pid 2>/dev/null ;;
    int) kill -INT $pid 2>/dev/null ;;
    second)
      timeout 20 "$program" >/dev/null 2>"$work/second"
      kill -TERM $pid 2>/dev/null ;;
  esac
  wait_exit $pid 15
  code=$?
  [ $code -eq 124 ] && hangs=$((hangs + 1))
  echo "run $run: exit $code, $(wc -l <"$work/err") lines on stderr"
  [ -z "$manager_pid" ] || { kill $manager_pid; wait $manager_pid 2>/dev/null; }
  stop_xvfb
  rm -f "$SHOOTER_LOCK_DIR"/* 2>/dev/null
done
echo "$(basename "$bin") $manager $end: $hangs hangs of $runs"

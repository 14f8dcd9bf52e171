#!/usr/bin/env bash
# Runs a test of the threaded parts' program (built with ThreadSanitizer) natively on weston:
# its X11 back end in a virtual X display of 1024 x 768 (which the test reads the screen from),
# with a seat (weston's headless back end has none, and SDL's Wayland start needs one), drawn by
# the processor, sound on SDL's dummy output. The test writes "shown" once its pictures are on the
# screen, and the run ends one of two ways:
#   escape: the window is made full screen (weston's key), and once the test writes "full
#     screen", Esc is pressed. The program must pass and end with 0.
#   gone: weston is killed. The program must end with exit code 1 and the display's one line,
#     within a minute.
# Either way ThreadSanitizer must report nothing: no race, and no thread left unjoined at the
# end (a report at _exit does not change the exit code, so stderr is read for it).
# Arguments: the test program, screen_probe (for weston's start), the gtest filter, escape or
# gone.
set -u
program="$1"
probe="$2"
filter="$3"
how="$4"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
size=1024x768

fail() {
  echo "$how: $1"
  echo "the test wrote: $(cat "$work/out")"
  echo "on stderr: $(cat "$work/err")"
  exit 1
}

said() { grep -qx "$1" "$work/out"; }
ended_or_said() { has_ended "$pid" || said "$1"; }

start_xvfb "$size"
# A machine without a graphics card, as on a virtual machine, also where there is one.
ls /dev/dri/renderD* >/dev/null 2>&1 && export LIBGL_ALWAYS_SOFTWARE=1
start_weston "$size"
# DISPLAY stays the virtual X display's, for the test's look at the screen; SDL is told to take
# Wayland.
env SDL_VIDEODRIVER=wayland "$program" --gtest_filter="$filter" >"$work/out" 2>"$work/err" &
pid=$!
wait_for 180 ended_or_said shown && ! has_ended "$pid" || fail "the pictures were not shown"

if [ "$how" = escape ]; then
  covers_output() { [ "$(weston_window_of_game "threads wayland picture")" = "0 0 1024 768" ]; }
  weston_full_screen_key 512 384 covers_output ||
    fail "not full screen after weston's key: $(weston_window_of_game "threads wayland picture")"
  wait_for 120 ended_or_said "full screen" && ! has_ended "$pid" ||
    fail "the pictures did not cover the output"
  weston_click_and_escape 512 384 "$pid"
  code=$?
  pid=""
  [ $code -eq 0 ] || fail "exit code $code after Esc"
else
  kill -KILL "$WESTON_PID"
  wait_exit "$pid" 60
  code=$?
  pid=""
  [ $code -eq 1 ] || fail "exit code $code, not 1, after weston's end"
  grep -q "the Wayland display \"$WAYLAND_DISPLAY\" went away" "$work/err" ||
    fail "no line that the display went away"
fi
grep -q "ThreadSanitizer" "$work/err" && fail "ThreadSanitizer reported"
if [ "$how" = escape ]; then
  echo "escape: made full screen, Esc ended it with 0; nothing reported"
else
  echo "gone: exit code 1, $(grep "went away" "$work/err"); nothing reported"
fi

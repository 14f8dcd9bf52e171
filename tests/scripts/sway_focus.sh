#!/usr/bin/env bash
# On sway, shooter_std full screen gives the focus to another window and gets it back, as a
# player does with sway's own command (swaymsg focus). sway ends a window's full screen as the
# focus leaves it. The window that took the focus (foot, started before the game) must then be
# shown, and the game's window must not lie over it. Given the focus back, the game must be full
# screen again, over the whole output. Esc then ends it with 0. What sway's tree says of each
# window is the sign. A virtual keyboard (wtype) held open gives the seat a keyboard, so that the
# focus reaches the game as on a desktop.
# The game runs without X (native) or through sway's XWayland (xwayland: the DISPLAY sway gives
# its programs, no WAYLAND_DISPLAY), as sway's user: its XWayland admits no other. For root that
# is nobody, who runs a copy of the game (sway_user_program): the build may lie where nobody
# cannot go.
# Arguments: program, runs, native or xwayland.
set -u
bin="$1"
runs="${2:-2}"
how="${3:-native}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/sway_lib.sh"
prepare_sway_test foot
size=1024x768
app=$(basename "$bin")
key=app_id  # what sway's criteria name the game's window by: its app_id, or its X class
SWAY_PROGRAM=$bin
if [ "$how" = xwayland ]; then
  key=class
  sway_user_program "$bin"
fi

fail() {
  echo "run $run: $1"
  echo "  game: $(sway_window "$app")"
  echo "  foot: $(sway_window foot)"
  exit 1
}

# Whether the two rectangles (WxH+X+Y) overlap.
overlap() {
  python3 -c 'import re, sys
a, b = ([int(v) for v in re.split(r"[x+]", r)] for r in sys.argv[1:])
sys.exit(not (a[2] < b[2] + b[0] and b[2] < a[2] + a[0] and a[3] < b[3] + b[1] and b[3] < a[3] + a[1]))' "$1" "$2"
}

# The game full screen over the whole output, with the focus (sway_window's fields: focused,
# visible, full screen, floating, the rectangle).
game_full_screen() {
  local game
  game=($(sway_window "$app")) || return 1
  [ "${game[0]}" = 1 ] && [ "${game[2]}" = 1 ] && [ "${game[4]}" = "$size+0+0" ]
}
# foot has the focus and is shown, and the game's window does not lie over it.
foot_shown() {
  local game terminal
  game=($(sway_window "$app")) && terminal=($(sway_window foot)) || return 1
  [ "${terminal[0]}" = 1 ] && [ "${terminal[1]}" = 1 ] &&
    { [ "${game[1]}" = 0 ] || ! overlap "${game[4]}" "${terminal[4]}"; }
}

for run in $(seq "$runs"); do
  start_sway "$size"
  wtype -s 3000000 &
  held=$!
  env "${SWAY_ENV[@]}" foot 2>"$work/foot.err" &
  terminal=$!
  SWAY_CLIENTS+=($held $terminal)
  wait_for 60 sway_window foot || fail "foot has no window: $(cat "$work/foot.err")"
  sway_start_program "$how" "$work/err"
  wait_for 120 game_full_screen || fail "the game is not full screen: $(cat "$work/err")"
  for turn in 1 2; do
    sway_msg '[app_id=foot] focus' >/dev/null || fail "swaymsg could not focus foot"
    wait_for 30 foot_shown || fail "turn $turn: foot took the focus but is not what is shown"
    sway_msg "[$key=$app] focus" >/dev/null || fail "swaymsg could not focus the game"
    wait_for 30 game_full_screen || fail "turn $turn: given the focus back, not full screen"
  done
  sway_end_with_escape "$pid"
  code=$?
  [ "$code" -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "the game wrote: $(cat "$work/err")"
  kill "$terminal" "$held"
  stop_sway
  echo "run $run ($how): foot shown while it had the focus, twice; the game full screen again each time it came back; Esc ended it with 0"
done

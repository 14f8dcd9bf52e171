#!/usr/bin/env bash
# Under an X window manager in the settings of its first run, the game with one picture missing
# opens its error box. The box must be seen (its caption bar on the screen, over shooter_std's
# full screen) and have the keys. Enter, typed to whichever window has them, must close it. The
# game's window then has the keys again (shooter_std covers the screen), and Esc ends the game
# with 0, stderr naming the missing picture alone.
# Arguments: program, screen_probe, window manager.
set -u
bin="$1"
probe="$2"
manager="$3"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_manager "$manager"
prepare_manager_test
caption="エラー発生"

fail() { echo "$manager: $*"; exit 1; }

has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }
# The box's caption bar is on the screen, and the box has the keys.
box_in_front() { "$probe" count 1f3f7f 3000 && has_keys "$box"; }
# The box is gone, and the game's window has the keys.
game_back() { [ -z "$(window_named "$caption")" ] && has_keys "$win"; }

start_manager "$manager"
game_folder "$bin" "$work/game" one-missing
"$work/game/$(basename "$bin")" 2>"$work/game.err" & pid=$!
pids="$pids $pid"
win=$(find_window "Stellar Vanguard" 60) || fail "no window appeared: $(cat "$work/game.err")"
box=$(find_window "$caption" 120) || fail "no error box appeared: $(cat "$work/game.err")"
wait_for 60 box_in_front ||
  fail "the box is not seen in front with the keys: the keys on $(focus_now), the box is $box"
echo "the box is seen in front of the game and has the keys"
xdotool key Return
wait_for 60 game_back || fail "Enter did not close the box, or the game's window has not the keys"
xdotool keydown Escape
wait_exit "$pid" 60
code=$?
xdotool keyup Escape
[ $code -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/game.err")"
grep -q "HAHEN.BMP" "$work/game.err" || fail "stderr does not name the missing picture"
echo "Enter closed the box, the game's window had the keys again, and Esc ended it with 0"

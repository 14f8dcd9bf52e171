#!/usr/bin/env bash
# The program on a Wayland desktop without X: weston in a virtual X display, the program
# started with DISPLAY unset, so that SDL's Wayland driver makes its window and a renderer
# drawn by the processor shows the picture. Its screen is read back from the X server.
#   1. The opening demo's picture is shown (how long it took is printed); Enter, typed into
#      weston's window, reaches the game (the course menu is shown); Esc ends it with 0.
#   2. With one picture missing, the error box is drawn (its caption bar on the screen) and
#      closed with Enter; the game goes on. Weston gives the keyboard to no window when one
#      closes (and has no way for a program to ask for it), so the game's window is clicked,
#      as a player would; the game goes on, and Esc ends it with 0.
#   3. Where no renderer can be made (Mesa's drivers not found), the program says so in one
#      line and ends with an error.
# Arguments: program, screen_probe, weston's output size (W H: the windowed program's window
# fits it; the full-screen program covers it 1:1 at 800 x 600).
set -u
bin="$1"
probe="$2"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
unset CI  # the box must be drawn, not only written to stderr
# Mesa's drivers, which draw here, are unloaded before the leak check runs, so what they keep
# can be neither told apart nor suppressed: no leak check for these runs (the runs on X11
# check the program's own memory).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
work=$(mktemp -d)
trap 'stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
start_xvfb 1024x768
start_weston "${3}x${4}"
image="$(dirname "$bin")/IMAGE"

fail() {
  echo "$1"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  "$probe" save "$work/screen.ppm" >/dev/null 2>&1 && cp "$work/screen.ppm" /tmp/weston_game_failed.ppm
  exit 1
}

# Where the demo's largest sprite is on the screen ("X Y" of its corner), once it is shown.
demo_shown() { "$probe" shows "$image/BOSS1t3.BMP:0,0,400,300"; }

# 1. The picture, a key, Esc.
start=$SECONDS
env "${WESTON_ENV[@]}" "$bin" 2>"$work/err" & pid=$!
wait_for 90 demo_shown || fail "the demo's picture was not shown: $(cat "$work/err")"
echo "the demo's picture shown $((SECONDS - start)) s after the start"
# The middle of weston's output lies in the game's window wherever weston has put it.
weston_enter_until $(($3 / 2)) $(($4 / 2)) 10 "$probe" shows "$image/LEVEL.BMP:0,0,640,480" ||
  fail "Enter did not reach the game: no course menu"
weston_end_with_escape $pid
code=$?
[ $code -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"
echo "picture shown, Enter reached the game, Esc ended it with 0"

# 2. The error box.
game_folder "$bin" "$work/game" one-missing
env "${WESTON_ENV[@]}" "$work/game/$(basename "$bin")" 2>"$work/err" & pid=$!
caption_bar() { "$probe" count 1f3f7f 3000; }
wait_for 90 caption_bar || fail "no error box was drawn: $(cat "$work/err")"
grep -q "HAHEN.BMP" "$work/err" || fail "stderr does not name the missing picture"
weston_key Return
wait_for 30 sh -c "! '$probe' count 1f3f7f 1" || fail "the box stayed after Enter"
xdotool mousemove $(($3 / 2)) $(($4 / 2)) click 1
wait_for 60 demo_shown || fail "the game did not go on after the box"
sleep 1
weston_end_with_escape $pid
code=$?
[ $code -eq 0 ] || fail "Esc after the box: exit code $code: $(cat "$work/err")"
echo "error box drawn and closed with Enter, the game went on, Esc ended it with 0"

# 3. Nothing that can draw.
env "${WESTON_ENV[@]}" LIBGL_DRIVERS_PATH=/nonexistent "$bin" 2>"$work/err" & pid=$!
wait_exit $pid 60
code=$?
[ $code -ne 124 ] || fail "with no renderer the program ran on unseen"
[ $code -ne 0 ] || fail "with no renderer the program ended with 0"
lines=$(grep -c "nothing can show the game here" "$work/err")
[ "$lines" -eq 1 ] || fail "with no renderer, $lines lines say so: $(cat "$work/err")"
grep "nothing can show the game here" "$work/err"
echo "with no renderer: one line, exit code $code"

#!/usr/bin/env bash
# Starts shooter_std on a virtual X display whose shape leaves bands beside the picture, with
# no window manager, and checks where the pointer may go: while the game has the keyboard
# focus, a pointer moved into a band stays on the picture (the expected rectangle is given);
# while another client (xmessage) has it, the pointer goes anywhere; with the focus back on the
# game, it is held on the picture again. Esc then ends the program with 0.
# Arguments: program, screen_probe, screen size (WxH), the picture's rectangle (X Y W H).
set -u
bin="$1"
probe="$2"
screen="$3"
rx=$4 ry=$5 rw=$6 rh=$7
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools xmessage
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT

fail() {
  echo "$1"
  [ -n "${xm_pid:-}" ] && kill "$xm_pid" 2>/dev/null
  kill "$pid" 2>/dev/null
  exit 1
}

# Where the pointer is: "X Y".
pointer_at() {
  eval "$(xdotool getmouselocation --shell)"
  echo "$X $Y"
}
on_picture() {
  local at=($(pointer_at))
  [ "${at[0]}" -ge "$rx" ] && [ "${at[0]}" -lt $((rx + rw)) ] &&
    [ "${at[1]}" -ge "$ry" ] && [ "${at[1]}" -lt $((ry + rh)) ]
}
# Succeeds when the pointer, moved to (X, Y), is on the picture within two seconds (the game
# puts it back when it next looks at its input).
held_on_picture() {
  xdotool mousemove "$1" "$2"
  wait_for 2 on_picture
}
# Succeeds when the pointer, moved to (X, Y), is still there half a second later.
free_to() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  [ "$(pointer_at)" = "$1 $2" ]
}

start_xvfb "$screen"
"$bin" & pid=$!
wait_for 60 "$probe" drawn || fail "no frame was drawn"
win=$(find_window "Stellar Vanguard") || fail "no window appeared"
width=${screen%x*}
height=${screen#*x}
# The bands: left and right of a wide screen, above and below a tall one.
if [ "$rx" -gt 0 ]; then
  band=(5 $((height / 2)) $((width - 5)) $((height / 3)))
else
  band=($((width / 2)) 5 $((width / 3)) $((height - 5)))
fi

xdotool windowfocus --sync "$win"
wait_for 30 held_on_picture "${band[0]}" "${band[1]}" ||
  fail "with the focus on the game, the pointer reached the band at ${band[0]},${band[1]}"
wait_for 30 held_on_picture "${band[2]}" "${band[3]}" ||
  fail "with the focus on the game, the pointer reached the band at ${band[2]},${band[3]}"
echo "focus on the game: the pointer stays on the picture"

xmessage -geometry +0+0 "beside the game" & xm_pid=$!
xm=$(find_window xmessage) || fail "xmessage did not appear"
xdotool windowfocus --sync "$xm"
wait_for 30 free_to "${band[0]}" "${band[1]}" ||
  fail "with the focus on xmessage, the pointer is still held on the picture"
free_to "${band[2]}" "${band[3]}" || fail "with the focus on xmessage, the pointer is held"
echo "focus on xmessage: the pointer goes anywhere"

xdotool windowfocus --sync "$win"
wait_for 30 held_on_picture "${band[0]}" "${band[1]}" ||
  fail "with the focus back on the game, the pointer reached the band"
echo "focus back on the game: the pointer stays on the picture again"
kill "$xm_pid" 2>/dev/null
wait "$xm_pid" 2>/dev/null
xm_pid=""

end_with_escape "$win" $pid
echo "$screen: the pointer is held on ${rw}x${rh}+${rx}+${ry} while the game has the focus"

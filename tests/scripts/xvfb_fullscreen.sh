#!/usr/bin/env bash
# Starts shooter_std on a virtual X display of the given size, with no window manager or the
# one given, and checks that its window covers the whole screen and that the whole 800 x 600
# picture is shown, centred, at the largest size that fits (the expected rectangle is given):
# the course menu card after Enter, then the HUD of stage 1 after F1 (score digits, bomb
# label), each found where the program's picture has it, and black around the picture. Esc
# then ends the program with 0. Every request for full screen sent to the root window is
# watched: a window manager that carries full screen out (openbox) is asked; where none runs,
# or one that cannot carry it out (twm), nobody is asked, and so nothing waits for an answer.
# Arguments: program, screen_probe, screen size (WxH), expected rectangle (X Y W H), the
# screen's depth in bits (24 unless given; on a 16-bit screen the picture's pixels are not the
# 32-bit ones the present's thread writes, and the present writes into SDL's window image),
# and the window manager to start ("none" unless given).
set -u
bin="$1"
probe="$2"
screen="$3"
rect=("$4" "$5" "$6" "$7")
depth="${8:-24}"
manager="${9:-none}"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
[ "$manager" = none ] || need_tools "$manager"
requests="$SHOOTER_LOCK_DIR/requests"
watcher="" manager_pid=""
trap 'kill $watcher $manager_pid 2>/dev/null; wait $watcher $manager_pid 2>/dev/null
  stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT
image="$(dirname "$bin")/IMAGE"

fail() { echo "$1"; kill $pid 2>/dev/null; exit 1; }

start_xvfb "$screen" "$depth"
if [ "$manager" != none ]; then
  "$manager" >/dev/null 2>&1 & manager_pid=$!
  wait_for 30 "$probe" managed || { echo "$manager did not start"; exit 1; }
fi
"$probe" full-screen-requests >"$requests" & watcher=$!
wait_for 30 grep -q watching "$requests" || { echo "the requests cannot be watched"; exit 1; }
"$bin" & pid=$!
# The window is looked up once a frame is drawn: SDL may make it anew for its renderer.
wait_for 60 "$probe" drawn || fail "no frame was drawn"
win=$(find_window "Stellar Vanguard") || fail "no window appeared"
geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
[ "$geometry" = "$screen+0+0" ] || fail "the window is $geometry, not the whole $screen screen"

press "$win" Return
wait_for 60 "$probe" find "${rect[@]}" 800 600 "$image/LEVEL.BMP:0,0,640,480@80,60" ||
  fail "the course menu is not where the picture has it"

press "$win" F1
digits=()
for i in 0 1 2 3 4 5 6 7 8; do digits+=("$image/SUJI09.BMP:0,0,20,25@$((70 + 20 * i)),60"); done
wait_for 60 "$probe" find "${rect[@]}" 800 600 "${digits[@]}" "$image/MYMY.BMP:170,70,194,80@490,66" ||
  fail "the HUD of stage 1 is not where the picture has it"

end_with_escape "$win" $pid
asked=$(grep -c "asks to" "$requests")
if [ "$manager" = openbox ]; then
  grep -q "asks to enter full screen" "$requests" ||
    { echo "the window manager was not asked for full screen"; cat "$requests"; exit 1; }
else
  [ "$asked" -eq 0 ] ||
    { echo "full screen was asked where nobody carries it out:"; cat "$requests"; exit 1; }
fi
echo "$screen ($manager): the whole picture at ${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}," \
  "$asked requests for full screen; Esc ended it with 0"

#!/usr/bin/env bash
# Starts shooter_std on a virtual X display of the given size, with no window manager or the
# one given, and checks that its window covers the whole screen and that the whole 800 x 600
# picture is shown, centred, at the largest size that fits (the expected rectangle is given):
# the course menu card after Enter, then the HUD of stage 1 after F1 (score digits, bomb
# label), each found where the program's picture has it, and black around the picture. Esc
# then ends the program with 0. Every request for full screen sent to the root window is
# watched: a window manager that carries full screen out (openbox) is asked; where none runs,
# or one that cannot carry it out (twm), nobody is asked, and so nothing waits for an answer.
# The X server's own log of its clients tells how many connections the program opened and
# closed again while it runs: the start asks its questions (the window manager, and where the
# machine has a render node whether the server renders directly) over one connection at most.
# Arguments: program, screen_probe, screen size (WxH), expected rectangle (X Y W H), the
# screen's depth in bits (24 unless given; on a 16-bit screen the picture's pixels are not the
# 32-bit ones the present's thread writes, and the present writes into SDL's window image),
# the window manager to start ("none" unless given), and "render-node" to run the program in a
# mount namespace of its own that shows it a render node (/dev/dri/renderD128, as on a machine
# with a graphics card), where the start asks one question more.
set -u
bin="$1"
probe="$2"
screen="$3"
rect=("$4" "$5" "$6" "$7")
depth="${8:-24}"
manager="${9:-none}"
devices="${10:-}"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
[ "$manager" = none ] || need_tools "$manager"
requests="$SHOOTER_LOCK_DIR/requests"
watcher="" manager_pid=""
trap 'kill $watcher $manager_pid 2>/dev/null; wait $watcher $manager_pid 2>/dev/null
  stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT
image="$(dirname "$bin")/IMAGE"

fail() { echo "$1"; kill $pid 2>/dev/null; exit 1; }

XVFB_OPTIONS="-audit 4" XVFB_LOG="$SHOOTER_LOCK_DIR/clients" start_xvfb "$screen" "$depth"
if [ "$manager" != none ]; then
  "$manager" >/dev/null 2>&1 & manager_pid=$!
  wait_for 30 "$probe" managed || { echo "$manager did not start"; exit 1; }
fi
"$probe" full-screen-requests >"$requests" & watcher=$!
wait_for 30 grep -q watching "$requests" || { echo "the requests cannot be watched"; exit 1; }
if [ "$devices" = render-node ]; then
  unshare --mount --user --map-root-user true 2>/dev/null || { echo "skipped: no mount namespace"; exit 0; }
  # /dev again on a folder of its own, every entry bound in, and the render node added.
  unshare --mount --user --map-root-user sh -c '
    set -e
    dev=$(mktemp -d)
    mount -t tmpfs none "$dev"
    for entry in /dev/*; do
      copy=$dev/${entry#/dev/}
      if [ -L "$entry" ]; then cp -P "$entry" "$copy"
      elif [ -d "$entry" ]; then mkdir "$copy"; mount --rbind "$entry" "$copy"
      else touch "$copy"; mount --bind "$entry" "$copy"; fi
    done
    mkdir -p "$dev/dri"
    touch "$dev/dri/renderD128"
    mount --rbind "$dev" /dev
    exec "$0"' "$bin" & pid=$!
else
  "$bin" & pid=$!
fi
# The window is looked up once a frame is drawn: SDL may make it anew for its renderer.
wait_for 60 "$probe" drawn || fail "no frame was drawn"
win=$(find_window "Stellar Vanguard") || fail "no window appeared"
geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
[ "$geometry" = "$screen+0+0" ] || fail "the window is $geometry, not the whole $screen screen"

hold_until "$win" Return 60 \
  "$probe" find "${rect[@]}" 800 600 "$image/LEVEL.BMP:0,0,640,480@80,60" ||
  fail "the course menu is not where the picture has it"

digits=()
for i in 0 1 2 3 4 5 6 7 8; do digits+=("$image/SUJI09.BMP:0,0,20,25@$((70 + 20 * i)),60"); done
hold_until "$win" F1 60 \
  "$probe" find "${rect[@]}" 800 600 "${digits[@]}" "$image/MYMY.BMP:170,70,194,80@490,66" ||
  fail "the HUD of stage 1 is not where the picture has it"

# The connections the program closed again while it runs (each client of the server is
# numbered; a number may be used again once its client has gone).
closed=$(awk -v pid="pid=$pid" '/ connected from / {ours[$9] = index($0, pid " ") > 0}
  / disconnected/ && ours[$9] {count++; ours[$9] = 0} END {print count + 0}' \
  "$SHOOTER_LOCK_DIR/clients")
opened=$(grep -c "connected from .*pid=$pid " "$SHOOTER_LOCK_DIR/clients")
[ "$opened" -gt 0 ] || fail "the server logged no connection of the program's"
# On a screen whose pixels are not 32 bits, the present's thread opens its connection, finds
# the pixels not its own and closes it again, and the present writes into SDL's window image.
allowed=1
[ "$depth" = 24 ] || allowed=2
[ "$closed" -le $allowed ] ||
  fail "the program opened and closed $closed connections while it ran, not $allowed"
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
  "$asked requests for full screen; $opened X connections, $closed of them closed by the start;" \
  "Esc ended it with 0"

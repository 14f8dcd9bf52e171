#!/usr/bin/env bash
# With OpenGL asked for (SDL_RENDER_DRIVER=opengl), the program's window appears once and
# stays: on a virtual X display without a window manager, the windows made on the root are
# watched (xev) from before the start until two seconds after the first frame. Exactly one of
# them is mapped, the game's, and it is never unmapped or destroyed meanwhile; OpenGL really
# drew (a DRI driver is loaded in the process). Esc then ends the program with 0.
# Arguments: program, screen_probe.
set -u
bin="$1"
probe="$2"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools xev
work=$(mktemp -d)
trap 'kill $watch 2>/dev/null; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
start_xvfb 1024x768

fail() { echo "$1"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# One line per event on a child of the root: "EVENT WINDOW".
xev -root -event substructure >"$work/events" 2>&1 & watch=$!
# One line per event after the first `skip` lines of xev's output.
events() {
  tail -n +$((${skip:-0} + 1)) "$work/events" | awk '/^[A-Za-z]+ event,/ {name = $1; next}
    name && /^ +(event|parent) 0x[0-9a-f]+, window 0x[0-9a-f]+/ {
      sub(/,$/, "", $4); print name, $4; name = "" }'
}
# Whether xev has seen more than the given number of windows destroyed.
destroyed_over() { [ "$(events | grep -c '^DestroyNotify ')" -gt "$1" ]; }
# Once xev listens, one more window of the probe's own marks where the start begins: its end
# comes after every event of the ones before.
xev_listens "$probe" "$work/events"
seen=$(events | grep -c '^DestroyNotify ')
"$probe" cover 0 0 1 1 1 || fail "the marker window could not be made"
wait_for 60 destroyed_over "$seen" || fail "xev did not see the last marker window"
skip=$(wc -l <"$work/events")

SDL_RENDER_DRIVER=opengl "$bin" & pid=$!
wait_for 60 "$probe" drawn || fail "no frame was drawn"
win=$(find_window "Stellar Vanguard") || fail "no window appeared"
sleep 2
events >"$work/start"
sed 's/^/  /' "$work/start"
grep -q '_dri\.so' "/proc/$pid/maps" || fail "OpenGL did not draw: no DRI driver in the process"

maps=$(awk '$1 == "MapNotify"' "$work/start" | wc -l)
[ "$maps" -eq 1 ] || fail "$maps windows were mapped during the start, not one"
grep -qx "MapNotify $win" "$work/start" || fail "the mapped window is not the game's ($win)"
grep -qxE "(UnmapNotify|DestroyNotify) $win" "$work/start" &&
  fail "the game's window was unmapped or destroyed during the start"

end_with_escape "$win" $pid
echo "one window, mapped once and kept, drawn through OpenGL; Esc ended it with 0"

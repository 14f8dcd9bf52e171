#!/usr/bin/env bash
# A quit asked while the game shows its error boxes: a copy of the game without IMAGE/ shows a
# box for each of its pictures, one after the other. Once the first box is on the screen the
# program is asked to quit: by SIGTERM or SIGINT, or (close) by the window manager's close of
# the game's window (openbox's Alt+F4 with that window made active), which must still reach the
# game, or (destroy) by another program's destroy of the game's window (xdotool windowclose),
# after which the program must also write its line for it. No further box may be made: the
# program must end with exit code 0, its lock free, and the X server must live on. Every window
# made on the display is counted from the root's CreateNotify events (xev), which listens
# before the program starts. Environments:
#   none:     Xvfb with no window manager;
#   openbox:  Xvfb with openbox;
#   xwayland: the game on X through weston's XWayland, whose window manager frames each window
#             (each box made twice the windows): XWayland itself died there when a hundred boxes
#             came and went at once.
# At most the windows of one box (its own and a frame) may come after the quit: one being made
# in the very moment of the signal. The milliseconds from the quit to the end are printed.
# Arguments: program, screen_probe, environment, how (TERM, INT, destroy, or close under
# openbox).
set -u
bin="$1"
probe="$2"
environment="$3"
how="$4"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools xev flock
[ "$environment" = openbox ] && need_tools openbox
unset CI  # the boxes must be drawn, not only written to stderr
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
work=$(mktemp -d)
pid=""
watcher=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() { echo "$name, $environment, $how: $1"; exit 1; }

# The windows made on the display so far.
created() { grep -c '^CreateNotify' "$work/created"; }

# Where the keys are: the window with the focus and the one the window manager names active
# (0x0: none). Written with a failure, so that it tells whether a close by the window manager
# reached no window (none of ours active as Alt+F4 came) or the game missed it.
keys_seen() {
  local focus active
  focus=$(DISPLAY=$display xdotool getwindowfocus 2>/dev/null)
  active=$(DISPLAY=$display xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{print $NF}')
  echo "focus $(printf '0x%x' "${focus:-0}"), active ${active:-unnamed}"
}

game_folder "$bin" "$work/game" none
start_xvfb 1024x768
display=$DISPLAY
case "$environment" in
  xwayland)
    start_weston 1024x768 xwayland
    display=$XWAYLAND_DISPLAY ;;
  openbox)
    openbox >/dev/null 2>&1 & manager=$!
    trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; kill "$manager" 2>/dev/null
      [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
      stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
    wait_for 30 "$probe" managed || fail "openbox did not start" ;;
esac

DISPLAY=$display xev -root -event substructure >"$work/created" 2>/dev/null & watcher=$!
DISPLAY=$display xev_listens "$probe" "$work/created"
env -u WAYLAND_DISPLAY DISPLAY="$display" "$work/game/$name" 2>"$work/err" & pid=$!
box=$(DISPLAY=$display find_window "エラー発生" 90) || fail "no error box: $(cat "$work/err")"
wait_for 30 sh -c "DISPLAY=$display xwininfo -id $box | grep -q IsViewable" ||
  fail "the first box was not shown"
# The watcher saw the box made: every window made after it is counted.
wait_for 30 grep -q "window $box," "$work/created" ||
  fail "the box's window was not seen made"
grep -q "\[エラー発生\] .*BMP" "$work/err" || fail "stderr names no picture: $(cat "$work/err")"
case "$how" in
  close | destroy)
    win=$(DISPLAY=$display window_named "Stellar Vanguard")
    [ -n "$win" ] || fail "the game's window was not found" ;;
esac
if [ "$how" = close ]; then
  # The first key xdotool types comes from the server's XTEST keyboard, not its own: the server
  # tells every client that the keymap changed. Openbox then reads its Compose table again and
  # takes its key grabs anew, 18 to 60 ms later. Alt+F4 typed in that gap reached the game as
  # plain keys (1 of 20 runs with no LANG), which a player's keyboard never does. So a key
  # nobody reads (Shift) goes first. Openbox handles its events in order: once it has made a
  # window active that it was asked to after that key, it has taken its grabs again. One of the
  # two asks below changes the active window, whichever was active before.
  xdotool key shift
  xdotool windowactivate --sync "$box" || fail "the box could not be made active"
  xdotool windowactivate --sync "$win" || fail "the game's window could not be made active"
fi
before=$(created)
seen=""
[ "$how" = close ] && seen="game's window $win, box $box; just before Alt+F4: $(keys_seen)"
start=$(date +%s%N)
case "$how" in
  close)
    xdotool key alt+F4
    seen="$seen; just after: $(keys_seen)" ;;
  destroy)
    DISPLAY=$display xdotool windowclose "$win" || fail "the game's window was not destroyed" ;;
  *) kill -"$how" "$pid" ;;
esac
# What the display shows a minute after the quit, where the program still runs then.
wait_for 60 has_ended "$pid" ||
  seen="$seen; a minute after: $(keys_seen), $(($(created) - before)) windows made, the box $(
    DISPLAY=$display xwininfo -id "$box" 2>/dev/null | awk '/Map State/ {print $3}')"
wait_exit "$pid" 1
code=$?
ms=$((($(date +%s%N) - start) / 1000000))
pid=""
after=$(($(created) - before))
echo "after the quit: $after windows made, the end in $ms ms, exit code $code"
[ $code -ne 124 ] || fail "still running a minute after the quit${seen:+ ($seen)}"
[ $code -eq 0 ] || fail "ended with $code: $(tail -3 "$work/err")"
[ "$after" -le 2 ] || fail "$after windows were made after the quit"
if [ "$how" = destroy ]; then
  grep -qxF "$name: its window was destroyed by another program; the game ends" "$work/err" ||
    fail "no line for the destroyed window: $(tail -3 "$work/err")"
fi
for lock in "$SHOOTER_LOCK_DIR"/*.lock; do
  [ -f "$lock" ] || fail "the program made no lock file"
  flock -n "$lock" true || fail "$lock is still locked"
done
if [ "$environment" = xwayland ]; then
  DISPLAY=$display xwininfo -root >/dev/null 2>&1 || fail "XWayland died: $(tail -3 "$WESTON_RUNTIME/log")"
  kill -0 "$WESTON_PID" 2>/dev/null || fail "weston died: $(tail -3 "$WESTON_RUNTIME/log")"
fi
echo "$name, $environment, $how at the first box: no more boxes, the end with 0," \
  "$(grep -c '^\[エラー発生\]' "$work/err") lines on stderr"

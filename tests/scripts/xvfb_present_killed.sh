#!/usr/bin/env bash
# One of the program's X connections killed alone while SDL's lives on: the present's own
# (xkill -id on a resource of its client, as any X client may do). The picture must go on
# (drawn through SDL's window image from then on), nothing is said on stderr, and the program
# still ends as the player asks: with Esc, or SIGTERM, exit code 0 within 30 s. Before, the
# picture froze, and the end hung for ever in the present's teardown (Xlib keeps a lost
# connection's lock held by the thread that saw the loss).
# The present's client is found through the X-Resource extension (xrestop): on a server of
# our own with no window manager, it is the one client that owns no window and two graphics
# contexts (Xlib makes one for every connection, the present one more to draw with); SDL's
# client, which owns the game's window, and SDL's other connection own one.
#   demo:   killed in the opening demo, its picture moving; then the demo must move on;
#   paused: killed with stage 1 standing still (shooter_wide paused with S, shooter_std
#           inactive); then the stage, played again, must move on.
# Arguments: program, screen_probe, wide or std, state, how it ends (Escape or TERM).
set -u
bin="$1"
probe="$2"
kind="$3"
state="$4"
ending="$5"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools cmp xrestop xkill
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")
run=1

fail() {
  echo "$name, $state, $ending: $1"
  exit 1
}

# The resource bases of the clients that own no window and at least two graphics contexts,
# one a line.
drawing_clients() {
  xrestop -b -m 1 | awk '/^[0-9]+ - / {base = ""; windows = -1}
    /res_base/ {base = $3} /windows/ {windows = $3}
    /GCs/ && windows == 0 && $3 >= 2 {print base}'
}
start_xvfb 1024x768
"$bin" 2>"$work/err" & pid=$!
case "$state" in
  demo)
    wait_for 60 "$probe" drawn || fail "no frame was drawn"
    win=$(find_window "Stellar Vanguard") || fail "no window appeared"
    wait_for 20 screen_moves || fail "the demo does not move" ;;
  paused) still_in_stage1 "$kind" "$probe" "$work/still.ppm" ;;
  *) fail "no such state" ;;
esac
present=$(drawing_clients)
[ -n "$present" ] || fail "the present's client was not found: $(xrestop -b -m 1)"
[ "$(echo "$present" | wc -l)" -eq 1 ] || fail "more than one client draws: $present"
[ $((present)) -ne $((win & ~0x1fffff)) ] || fail "the client found owns the game's window"
xkill -id "$present" >/dev/null || fail "xkill -id $present failed"
# The kill is seen at the present's next request: in the demo at once, while paused only
# when a picture or a repaint is asked for (the stage played again, below).
case "$state" in
  demo) wait_for 20 screen_moves || fail "the picture stands still after its connection was killed" ;;
  paused)
    if [ "$kind" = wide ]; then
      hold_until "$win" s 30 screen_moves
    else
      xdotool windowfocus "$win"
      wait_for 30 screen_moves
    fi || fail "stage 1 does not move on after the present's connection was killed" ;;
esac
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/err")"
# The picture that moves comes through SDL's client: the present's is gone.
[ -z "$(drawing_clients)" ] || fail "the present's client still runs: $(drawing_clients)"
if [ "$ending" = Escape ]; then
  # Held until the program ends (its end is looked at below).
  hold_until "$win" Escape 30 ended "$pid"
else
  kill -TERM "$pid"
fi
# Bounded: a hung program ignores SIGTERM too; past the time it is killed outright.
wait_exit "$pid" 30
code=$?
[ $code -ne 124 ] || fail "still running 30 s after $ending (hung)"
pid=""
[ $code -eq 0 ] || fail "exit code $code after $ending"
[ ! -s "$work/err" ] || fail "it said something: $(cat "$work/err")"
echo "$name, $state: the present's client $present killed, the picture went on, $ending ended it with 0"

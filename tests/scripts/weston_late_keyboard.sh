#!/usr/bin/env bash
# On weston without X, the keyboard taken from the game just before the game looks whether its
# window got it after a second copy's request: the game (shooter_wide, under gdb) has the
# keyboard (Enter reached it) when a second copy asks it to come to the front; it is stopped at
# its first look, where SDL's pump has run and the look reads the compositor's events itself
# (`pf::ReadWaylandEvents`, stopped at by its symbol, which every build type has: a line of the
# source would need debug information, and a Release build has none). Meanwhile weston-flower
# comes in front and takes the keyboard (its own protocol log says when); then the game goes
# on. The keyboard's `leave` is then on the game's socket and nowhere else: only the look's own
# read of the socket finds it. The asking copy waits for the answer six seconds of its own
# running: it stops itself (SIGSTOP, the request_stop library put before the C library) the
# moment its request has gone out, and is let go on (SIGCONT) once the game has written its
# answer into the lock file. Nothing here then races that time: a game, a gdb or a weston-flower
# held up for seconds on a busy machine cannot use it up, before the stop or after it.
# weston does not raise a window at a client's request, so the true answer is that the desktop
# kept another window in front: an answer read from a focus not brought up to date with the
# compositor's events says "brought to the front".
# With "waiting" as the third argument, the events the compositor sent before the stop are first
# read from the game's connection into the library's queue and left there, not handed out (as
# the game's drawing does when it waits on the connection for its frame): the library lets the
# socket be read only once they are handed out, so a look that does not hand them out first
# reads nothing newer.
# Arguments: shooter_wide, screen_probe, the request_stop library, optionally "waiting".
set -u
wide="$1"
probe="$2"
stopper="$3"
waiting="${4:-}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools gdb weston-flower
work=$(mktemp -d)
gdb_pid=""
pid=""
cleanup() {
  [ -n "$gdb_pid" ] && kill "$gdb_pid" 2>/dev/null
  [ -n "$pid" ] && { kill "$pid"; kill -CONT "$pid"; } 2>/dev/null
  [ -s "$work/flower.pid" ] && kill "$(cat "$work/flower.pid")" 2>/dev/null
  stop_weston
  stop_xvfb
  rm -rf "$SHOOTER_LOCK_DIR" "$work"
}
trap cleanup EXIT

fail() {
  echo "late keyboard: $1"
  exit 1
}

[ -f "$stopper" ] || fail "no request_stop library given"
start_xvfb 1024x768
start_weston 1024x768
# Mesa's drivers, which draw here, are unloaded before the leak check runs (see weston_game.sh):
# no leak check for this run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# At the game's first look, weston-flower is started and given up to 60 s to get the keyboard;
# then the game goes on.
cat >"$work/take_keyboard.sh" <<TAKE
echo stopped >"$work/stopped"
env ${WESTON_ENV[*]} WAYLAND_DEBUG=client weston-flower 2>"$work/flower.log" &
echo \$! >"$work/flower.pid"
for i in \$(seq 600); do
  grep -q 'wl_keyboard@[0-9]*\.enter' "$work/flower.log" && break
  sleep 0.1
done
TAKE
# For "waiting": a sync is sent on the game's own queue (what the library's wl_display_sync
# sends; its callback has no listener, so its answer, once handed out, does nothing), then a
# round trip on a queue of gdb's own reads the connection up to the compositor's answer to it.
# The compositor answers in order, so the sync's answer is read first and stays in the game's
# queue, every time (not only when the compositor happened to send the game something just then).
# The library refuses to prepare a read while that queue holds any: its -1 is written to gdb's
# output (0: nothing waits, no case). The display is read from the game's atomic pointer as a
# plain one, and the library's functions are called through casts: neither needs debug
# information (a Release build has none).
waiting_commands() {
  cat <<'WAITING'
  set $d = *(void**)&'pf::(anonymous namespace)::gDisplay'
  set $v = ((unsigned(*)(void*))wl_proxy_get_version)($d)
  set $m = (void*(*)(void*,unsigned,void*,unsigned,unsigned,void*))wl_proxy_marshal_flags
  set $c = $m($d, 0, (void*)&wl_callback_interface, $v, 0, 0)
  set $q = ((void*(*)(void*))wl_display_create_queue)($d)
  call ((int(*)(void*,void*))wl_display_roundtrip_queue)($d, $q)
  call ((void(*)(void*))wl_event_queue_destroy)($q)
  set $r = ((int(*)(void*))wl_display_prepare_read)($d)
  if $r == 0
    call ((void(*)(void*))wl_display_cancel_read)($d)
  end
  printf "read prepared: %d\n", $r
WAITING
}
cat >"$work/gdb" <<GDB
set pagination off
set confirm off
handle SIGUSR1 nostop noprint pass
handle SIGPIPE nostop noprint pass
handle SIGTERM nostop noprint pass
# A breakpoint that cannot be set is an error that ends gdb's commands here, before the run:
# never a stop elsewhere with these commands.
set breakpoint pending off
tbreak pf::ReadWaylandEvents
commands
$(if [ "$waiting" = waiting ]; then waiting_commands; fi)
  shell bash "$work/take_keyboard.sh"
  continue
end
run
GDB
env "${WESTON_ENV[@]}" gdb -q -batch -x "$work/gdb" --args "$wide" >"$work/gdb.out" 2>&1 &
gdb_pid=$!
weston_wide_with_keyboard "$(dirname "$wide")" 120 "$work/gdb.out"
# In a session of its own: a stopped process in this script's process group would be hung up
# by the system as soon as another one of the group ends, the group having no parent outside it
# where the script is started in the background. The library is put before the program's own
# (the address checker's runtime among them) only for the program: setsid runs without it.
env "${WESTON_ENV[@]}" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" \
  setsid env LD_PRELOAD="$stopper" "$wide" 2>"$work/second.err" &
pid=$!
# The asking copy stops itself once its request is out: it must, or its own time runs.
wait_for 120 stopped $pid ||
  fail "the second copy did not stop after its request: $(cat "$work/second.err")"
# The game answers after its look (where weston-flower took the keyboard), once its 4.5 s and
# ten looks are over: the answer, "WORD N" below its pid in the lock file, is the sign to let
# the asking copy read it.
answered() { grep -qE '^(raised|no-window|kept-behind) [0-9]+$' "$SHOOTER_LOCK_DIR"/*.lock; }
if ! wait_for 240 answered; then
  [ -f "$work/stopped" ] ||
    fail "the first copy never looked at the keyboard: $(tail -5 "$work/gdb.out")"
  fail "the first copy never answered the request: $(tail -5 "$work/gdb.out")"
fi
kill -CONT $pid
wait_exit $pid 90 || fail "the second copy did not end with 0: $(cat "$work/second.err")"
[ -f "$work/stopped" ] ||
  fail "the first copy answered without looking at the keyboard: $(cat "$work/second.err")"
[ "$waiting" != waiting ] || grep -qx "read prepared: -1" "$work/gdb.out" ||
  fail "no event was left waiting in the first copy's queue: $(tail -5 "$work/gdb.out")"
grep -q "wl_keyboard@[0-9]*\.enter" "$work/flower.log" ||
  fail "weston-flower did not get the keyboard while the first copy was stopped"
kept="its window was asked to come to the front, but the desktop kept another window in front"
if ! grep -qx "Stellar Vanguard is already running: $kept, and this copy ends" "$work/second.err"
then
  # What weston-flower and the stopped game saw, for the cause of a wrong answer.
  kill -0 "$(cat "$work/flower.pid")" 2>/dev/null || echo "weston-flower has ended"
  grep -E "wl_keyboard@[0-9]*\.(enter|leave)|xdg_toplevel@[0-9]*\.configure" "$work/flower.log"
  tail -20 "$work/gdb.out"
  fail "with the keyboard taken, the second copy says: $(cat "$work/second.err")"
fi
grep -q "wl_keyboard@[0-9]*\.leave" "$work/flower.log" &&
  fail "said kept behind, but weston-flower lost the keyboard"
echo "keyboard taken before the first look: the desktop kept another window in front, so it did"

#!/usr/bin/env bash
# The Wayland compositor going away under a running game on Wayland without X (the session
# ends, the compositor crashes): the program must end with exit code 1 and exactly one line on
# stderr, naming the Wayland display, never as if the player had quit (0 and nothing said), and
# never hang (a box open included); its lock must be free at once, and a new copy on a new
# compositor must start and run rather than ask the first one. Each repetition starts weston
# (with its X11 back end, in a virtual X display of its own), brings the program to the given
# state, checks that it is there, and kills weston (SIGKILL and SIGTERM by turns):
#   demo:   the opening demo, its picture moving (killed at a different moment each time);
#   play:   stage 1 reached (the course menu seen, then left with F1), its picture moving;
#   paused: stage 1 paused with S, standing still;
#   box:    one picture missing, the error box open (drawn on weston's output, its text on
#           stderr);
#   xwayland: the game on X through weston's XWayland, its demo moving, and weston ended in
#           order (SIGTERM, every time): its window manager destroys the game's windows before
#           XWayland ends, and the requests that name them fail; the one line names the X
#           display, with no line of those errors before it;
#   xwayland_box: the same with the error box open (its window is the game's too). In odd
#           runs the box's window is destroyed by another client first, as that window manager
#           does, but while the display lives on: the errors of the requests that name it must
#           stay unwritten while the game goes on, then the one line comes alone;
#   xwayland_held, xwayland_box_held: as xwayland and xwayland_box, with weston stopped
#           (wm_end_stop, put before it) right after its window manager's end has destroyed the
#           game's windows, before its own end ends XWayland. weston is let go on only once the
#           program has ended (a failure: it took its window for destroyed by another program
#           while the display lives) or is seen waiting for the display's end (its main thread
#           in poll on two descriptors for more than two seconds), at no timed moment; a
#           second copy's request to come to the front (SIGUSR1) must be answered meanwhile
#           ("no-window": this copy has none left), and the wait go on;
#   xwayland_held_term: as xwayland_held, and then SIGTERM, sent to one of the program's
#           threads other than the waiting one: the wait ends within 10 s, the program closes
#           with 0 and its line that its window was destroyed, and its lock is free;
#   start:  during the program's start, killed at a moment spread from 0.2 to 1.6 s after its
#           launch over the repetitions: before SDL connects (the line then says that the
#           Wayland display cannot be opened), while the window is made or shown, or in the demo;
#   egl_start_stopped, shown_stopped, box_stopped: while the main window is made, or shown, or
#           the first box (one picture missing) made, at no timed moment: the program, with the
#           library create_window_stop put before SDL, stops itself at that SDL_CreateWindow or
#           SDL_ShowWindow call; weston is stopped (SIGSTOP), the program let go on, and seen
#           waiting for weston with no time limit (its main thread in poll, the lock file
#           holding its pid); then weston is killed (SIGTERM reaches a stopped weston only when
#           it is let go on too). In the main window's making (made hidden, and shown later)
#           SDL's only waits are those of the EGL start its Wayland driver makes every window
#           with: they end with an error once weston has gone, no window is made, and the
#           program must tell that failure as weston's end, not as a desktop where nothing can
#           show the game (its watch on the compositor, armed meanwhile, or its check of the
#           failure, whichever comes first: the case fails only where neither does). The showing
#           and the box's making wait in loops that weston's end does not end: there only the
#           watch ends the program.
# Where the picture is seen moving or standing still, the screen is compared only where weston
# shows the game's window: nothing the desktop draws around it counts.
# The limit on the end (10 s from weston's) holds for the sanitizer build on a loaded machine
# and still catches a program that never ends; the times from the kill are printed (the two-second target is measured
# by hand on the Release build). After the last repetition a new weston is started and a new
# copy of the program must show its demo there.
# Arguments: program, screen_probe, weston's output size (W H), state, repetitions, for the
# stopped states the create_window_stop library, and for the held states wm_end_stop.
set -u
bin="$1"
probe="$2"
width="$3"
height="$4"
state="$5"
repetitions="$6"
stopper="${7:-}"
holder="${8:-}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools cmp flock
unset CI  # the box must be drawn, not only written to stderr
# As in weston_game.sh: Mesa's drivers, which draw here, cannot be told apart by the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
work=$(mktemp -d)
pid=""
# A program or a weston left stopped or stuck by a failure is ended outright.
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$WESTON_PID" ] && kill -KILL "$WESTON_PID" 2>/dev/null
  stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")
image="$(dirname "$bin")/IMAGE"
run=0

fail() {
  local kept
  echo "$name, $state, run $run: $1"
  [ -z "$COMPARED_AREA" ] || echo "the screen compared where weston shows the game: $COMPARED_AREA"
  if "$probe" save "$work/screen.ppm" >/dev/null 2>&1 && kept=$(mktemp -d); then
    cp "$work/screen.ppm" "$kept/" && echo "weston's output then: $kept/screen.ppm"
  fi
  exit 1
}

demo_shown() { "$probe" shows "$image/BOSS1t3.BMP:0,0,400,300"; }
menu_shown() { "$probe" shows "$image/LEVEL.BMP:0,0,640,480"; }

menu_gone() { ! "$probe" shows "$image/LEVEL.BMP:0,0,640,480"; }

# Enter held until the course menu shows (weston may make the new window active late: from the
# second try on the game's window is clicked first, as in weston_game.sh; the menu takes no
# Enter), then F1 held until the menu has gone, and stage 1 seen playing.
to_stage1() {
  local try reached=""
  for try in 1 2 3 4; do
    [ $try -eq 1 ] || xdotool mousemove $((width / 2)) $((height / 2)) click 1
    weston_hold_until Return 20 menu_shown && { reached=yes; break; }
  done
  [ -n "$reached" ] || fail "Enter did not reach the game: no course menu"
  weston_hold_until F1 60 menu_gone || fail "F1 did not leave the course menu"
  "$probe" save "$work/still.ppm" || fail "the screen could not be read"
  wait_for 30 screen_left "$probe" "$work/still.ppm" || fail "stage 1 does not play"
}

# S pressed once, held until the screen stands still (S toggles the pause at each key-down: a
# second press would undo a pause that came late).
pause_stage1() {
  weston_hold_until s 60 stands_still "$probe" "$work/still.ppm" ||
    fail "the game does not stand still after S"
}

# Whether the lock file holds PID (its first line), as it does once the program has the lock.
lock_holds() {
  local file
  for file in "$SHOOTER_LOCK_DIR"/* "$SHOOTER_LOCK_DIR"/.[!.]*; do
    [ -f "$file" ] && [ "$(head -1 "$file")" = "$1" ] && return 0
  done
  return 1
}

# Whether the main thread of PID waits in poll with no time limit (the system call's number 7,
# its third argument -1), as SDL does for a compositor's answer; the frames' waits have one.
waits_without_limit() {
  local call
  read -r -a call <"/proc/$1/syscall" 2>/dev/null || return 1
  [ "${call[0]:-}" = 7 ] && [ "${call[3]:-}" = 0xffffffff ]
}

# The program with create_window_stop before SDL, stopping itself at the call AT names (as
# "SDL_CreateWindow:2"; its sanitizer runtime then does not come first: that check is off).
start_stopping_at() {
  local at=$1 program=$2
  [ -f "$stopper" ] || fail "no create_window_stop library given"
  env "${WESTON_ENV[@]}" LD_PRELOAD="$stopper" STOP_AT="$at" \
    ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" "$program" 2>"$work/err" &
  pid=$!
  wait_for 90 stopped "$pid" ||
    fail "the program did not come to its window's making: $(cat "$work/err")"
}

# Every lock file the program made is free (a copy that hangs on would hold its flock). With
# "maybe-none", a program that ended before it took its lock (killed early in the start) passes.
locks_free() {
  local file found=""
  for file in "$SHOOTER_LOCK_DIR"/* "$SHOOTER_LOCK_DIR"/.[!.]*; do
    [ -f "$file" ] || continue
    found=yes
    flock -n "$file" true || { echo "$file is still locked"; return 1; }
  done
  [ -n "$found" ] || [ "${1:-}" = maybe-none ] ||
    { echo "the program made no lock file in $SHOOTER_LOCK_DIR"; return 1; }
}

# The held states: weston, sent SIGTERM, stops itself once its window manager has ended; it is
# let go on once the program has ended or waits for the display's end.
hold_weston_after_its_manager() {
  wait_for 60 stopped "$WESTON_PID" ||
    fail "weston did not stop after its window manager's end (its state: \
$(process_state "$WESTON_PID"); its log ends: $(tail -3 "$WESTON_RUNTIME/log"))"
  wait_for 60 gone_or_waits_for_display_end "$pid" ||
    fail "the program neither ended nor waited for the display's end: $(cat "$work/err")"
  waits_for_display_end "$pid" ||
    fail "the program ended while XWayland lived on: $(tail -n +$((before + 1)) "$work/err")"
  # A second copy's request to come to the front (SIGUSR1, as it sends it) is answered during
  # the wait: this copy has no window. The wait goes on after.
  local lock answers
  lock=$(ls "$SHOOTER_LOCK_DIR"/*.lock)
  answers=$(grep -c "^no-window" "$lock")
  kill -USR1 "$pid"
  wait_for 10 sh -c "[ \$(grep -c '^no-window' '$lock') -gt $answers ]" ||
    fail "the request to come to the front was not answered during the wait: $(cat "$lock")"
  wait_for 10 waits_for_display_end "$pid" ||
    fail "the program did not wait on after the answer: $(tail -n +$((before + 1)) "$work/err")"
  if [ "$state" = xwayland_held_term ]; then
    # SIGTERM taken by a thread other than the waiting one (the signal sent to that thread):
    # the wait still ends at once, and the game closes with 0 and its line.
    local thread code
    # To one thread alone (tgkill): kill would let the kernel pick the thread. It is chosen and
    # signalled in one go, the next one tried where a thread ended in between (SDL's come and go).
    thread=$(python3 -c 'import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
pid = int(sys.argv[1])
for task in sorted(os.listdir("/proc/%d/task" % pid), key=int):
    if int(task) == pid:
        continue
    try:
        with open("/proc/%d/task/%s/status" % (pid, task)) as status:
            blocked = [l.split()[1] for l in status if l.startswith("SigBlk:")][0]
    except (OSError, IndexError):
        continue
    # A thread that does not block SIGTERM (bit 15 of its blocked set).
    if int(blocked, 16) & 0x4000 == 0 and libc.tgkill(pid, int(task), 15) == 0:
        print(task)
        sys.exit(0)
sys.exit(1)' "$pid") || fail "the program has no other thread that took SIGTERM"
    wait_exit "$pid" 10
    code=$?
    [ $code -ne 124 ] || fail "SIGTERM to thread $thread did not end the wait within 10 s"
    [ $code -eq 0 ] || fail "SIGTERM during the wait ended the program with $code"
    [ "$(tail -n 1 "$work/err")" = "$name: its window was destroyed by another program; the game ends" ] ||
      fail "not the line after SIGTERM during the wait: $(tail -n +$((before + 1)) "$work/err")"
    locks_free || fail "the lock is not free after SIGTERM during the wait"
    ended_by_term=yes
  fi
  kill -CONT "$WESTON_PID"
}

# xwayland_box: the box's window destroyed by another client while the game goes on. The
# errors of the requests that name it must not be written while the display lives (3 s given
# to them, once the box has gone from weston's output): a line held only half a second would
# come before weston's end, however quickly that followed.
destroy_box_window() {
  local box lines
  box=$(DISPLAY=$XWAYLAND_DISPLAY window_named "エラー発生")
  [ -n "$box" ] || fail "the box's window is not on $XWAYLAND_DISPLAY"
  lines=$(wc -l <"$work/err")
  DISPLAY=$XWAYLAND_DISPLAY "$probe" destroy "$box" || fail "the box's window was not destroyed"
  wait_for 30 sh -c "! '$probe' count 1f3f7f 3000" || fail "the box stays on weston's output"
  wait_for 3 sh -c "tail -n +$((lines + 1)) '$work/err' | grep -q '^X error'" &&
    fail "X errors written while the game goes on: $(tail -n +$((lines + 1)) "$work/err")"
  kill -0 "$pid" 2>/dev/null || fail "the program ended with its box's window: $(cat "$work/err")"
}

# The program from a folder of its own with one picture missing: its error box opens.
game_folder "$bin" "$work/game" one-missing
start_xvfb 1024x768

for run in $(seq 1 "$repetitions"); do
  preload=""
  if [ "${state%_held*}" != "$state" ]; then
    [ -f "$holder" ] || fail "no wm_end_stop library given"
    preload=$holder
  fi
  WESTON_PRELOAD=$preload start_weston "${width}x${height}" \
    "$(case $state in xwayland*) echo xwayland ;; esac)"
  if [ "${state%_held}" = xwayland_box ]; then
    env -u WAYLAND_DISPLAY DISPLAY="$XWAYLAND_DISPLAY" "$work/game/$name" 2>"$work/err" & pid=$!
    wait_for 90 "$probe" count 1f3f7f 3000 || fail "no error box was drawn: $(cat "$work/err")"
    [ $((run % 2)) -eq 0 ] || destroy_box_window
  elif [ "${state%_held*}" = xwayland ]; then
    env -u WAYLAND_DISPLAY DISPLAY="$XWAYLAND_DISPLAY" "$bin" 2>"$work/err" & pid=$!
    wait_for 90 demo_shown || fail "the demo's picture was not shown: $(cat "$work/err")"
    weston_game_area || fail "weston shows no window of the game"
    wait_for 20 screen_moves || fail "the demo does not move"
  elif [ "$state" = start ]; then
    env "${WESTON_ENV[@]}" "$bin" 2>"$work/err" & pid=$!
    moment=$((200 + (run - 1) * 1400 / (repetitions > 1 ? repetitions - 1 : 1)))
    sleep "$((moment / 1000)).$(printf %03d $((moment % 1000)))"
  elif [ "${state%_stopped}" != "$state" ]; then
    case "$state" in
      egl_start_stopped) start_stopping_at SDL_CreateWindow:1 "$bin" ;;
      shown_stopped) start_stopping_at SDL_ShowWindow:1 "$bin" ;;
      box_stopped)
        start_stopping_at SDL_CreateWindow:2 "$work/game/$name"
        grep -q "HAHEN.BMP" "$work/err" || fail "stderr does not name the missing picture" ;;
      *) fail "no such state" ;;
    esac
    stopped "$pid" || fail "the program is not stopped"
    lock_holds "$pid" || fail "the lock file does not hold the program's pid"
    kill -STOP "$WESTON_PID"
    wait_for 30 stopped "$WESTON_PID" || fail "weston did not stop"
    kill -CONT "$pid"
    wait_for 30 waits_without_limit "$pid" ||
      fail "the program does not wait for weston in its window's making: $(cat "$work/err")"
  elif [ "$state" = box ]; then
    env "${WESTON_ENV[@]}" "$work/game/$name" 2>"$work/err" & pid=$!
    wait_for 90 "$probe" count 1f3f7f 3000 || fail "no error box was drawn: $(cat "$work/err")"
    wait_for 10 grep -q "HAHEN.BMP" "$work/err" || fail "stderr does not name the missing picture"
    sleep 0.5
  else
    env "${WESTON_ENV[@]}" "$bin" 2>"$work/err" & pid=$!
    wait_for 90 demo_shown || fail "the demo's picture was not shown: $(cat "$work/err")"
    weston_game_area || fail "weston shows no window of the game"
    case "$state" in
      demo)
        wait_for 20 screen_moves || fail "the demo does not move"
        sleep "0.$((run * 37 % 10))" ;;
      play) to_stage1 ;;
      paused)
        to_stage1
        pause_stage1 ;;
      *) fail "no such state" ;;
    esac
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended before weston: $(cat "$work/err")"
  before=$(wc -l <"$work/err")
  # By turns, shooter_wide beginning with SIGKILL and shooter_std with SIGTERM, so that a state
  # run once meets both between the two programs.
  signal=$([ $(((run + $([ "$name" = shooter_std ] && echo 1 || echo 0)) % 2)) -eq 1 ] &&
    echo KILL || echo TERM)
  case $state in xwayland*) signal=TERM ;; esac
  start=$(date +%s%N)
  kill -$signal "$WESTON_PID"
  # A stopped weston acts on SIGTERM once let go on. A held one is not stopped yet, and may stop
  # itself at any moment from now on: it is let go on only by the hold.
  ended_by_term=""
  if [ -n "$preload" ]; then
    hold_weston_after_its_manager
  elif [ "$signal" = TERM ]; then
    kill -CONT "$WESTON_PID"
  fi
  # weston's own end first (a SIGTERM's takes it a while on a busy machine), then at most 10 s
  # for the program's (bash's notes that they were killed kept off stderr).
  { wait_exit "$WESTON_PID" 60; } 2>/dev/null
  WESTON_PID=""
  if [ -n "$ended_by_term" ]; then
    echo "$name, $state, run $run: SIGTERM to another thread ended the wait for the display's end"
    pid=""
    stop_weston
    continue
  fi
  { wait_exit "$pid" 10; } 2>/dev/null
  code=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  [ $code -ne 124 ] || fail "still running 10 s after weston ended (SIG$signal)"
  pid=""
  expected="$name: the Wayland display \"$WAYLAND_DISPLAY\" went away"
  expected+=" (its compositor ended or the connection broke)"
  if [ -n "$XWAYLAND_DISPLAY" ]; then
    expected="$name: the X display \"$XWAYLAND_DISPLAY\" went away"
    expected+=" (its server ended or the connection broke)"
  fi
  # Killed before SDL connected, the program cannot open the display: its one line says so.
  unopened="$name: a display is needed to play: cannot open the Wayland display"
  unopened+=" \"$WAYLAND_DISPLAY\""
  [ "$state" = start ] && [ "$(tail -n +$((before + 1)) "$work/err")" = "$unopened" ] &&
    expected=$unopened
  ended_with_the_line $code "$work/err" "$before" "$expected" "SIG$signal to weston"
  locks_free "$([ "$state" = start ] && echo maybe-none)" ||
    fail "the lock is not free after the end"
  echo "$name, $state, run $run: SIG$signal to weston, ended in $ms ms with 1: $lines"
  stop_weston
done

# A new copy on a new compositor (the same display name, so the same lock file) runs.
start_weston "${width}x${height}"
env "${WESTON_ENV[@]}" "$bin" 2>"$work/err" & pid=$!
wait_for 90 demo_shown || fail "a new copy on a new weston shows no demo: $(cat "$work/err")"
kill -TERM "$pid"
wait_exit "$pid" 30
code=$?
pid=""
[ $code -eq 0 ] || fail "the new copy ended with $code after SIGTERM: $(cat "$work/err")"
echo "$name: a new copy on a new weston showed its demo and ended with 0 on SIGTERM"

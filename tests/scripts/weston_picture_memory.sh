#!/usr/bin/env bash
# shooter_wide natively on weston (its X11 back end in a virtual X display of 1024 x 768, read
# back there), where the shared memory of its own picture cannot be had. A preloaded library
# (picture_memory_fail) makes one call that takes that memory fail (memfd_create, ftruncate or
# mmap), from the N-th memory the program asks for on. The program must never show a window
# with nothing in it and say nothing:
#   renderer CALL N: from the start. N = 1 and 2 are the window's buffer and the picture's as
#     the window is first shown, 3 the picture thread's first buffer. A renderer drawn by the processor shows the game instead: Mesa's llvmpipe threads
#     run, the picture's thread no longer does. The demo shows, Esc ends the game with 0, and
#     nothing is said.
#   none CALL N: the same where no renderer can be made either (the library's SDL_CreateRenderer
#     fails): one line, "window: nothing can show the game here: ...", naming the failed call,
#     and exit code 1.
#   resize CALL N [present]: counted from the first memory asked for once the window was made
#     full screen (weston's key, Super+Shift+F); with "present", on the picture's thread alone.
#     Where the game's thread cannot place the picture anew, it stays at its last size and place
#     and plays on (the demo moves, 1:1). Where the thread cannot draw it, the last picture
#     stays, scaled to the new size: the game is paused in stage 1 first, so that the last
#     picture is known. One line says why, and Esc ends the game with 0.
#   every CALL: the call fails for every caller of the process from the start (Mesa's and
#     SDL's memory too), as where the system is out of memory or a sandbox refuses
#     memfd_create. memfd_create: the picture is made in a file of XDG_RUNTIME_DIR instead and
#     its own thread shows the game; no renderer is made, the demo shows, Esc ends the game
#     with 0, and nothing is said. ftruncate or mmap: no renderer is made (Mesa's software
#     driver would crash without the memory), one line says that nothing can show the game,
#     naming the failed call, and the exit code is 1.
#   descriptors: with descriptors_run_out preloaded instead, one file descriptor is left as the
#     window is made full screen, as under a low `ulimit -n`. The picture's memory takes it, the
#     Wayland library cannot dup that memory to send it, and its connection breaks. One line
#     says the program ran out of file descriptors (not that the display went away), the exit
#     code is 1, and weston lives on.
# Arguments: program, screen_probe, picture_memory_fail, descriptors_run_out, the case, then
# its call, N and "present".
set -u
bin="$1"
probe="$2"
memory_library="$3"
descriptors_library="$4"
case="$5"
call="${6:-}"
from="${7:-1}"
on="${8:-}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
# Mesa's drivers, which draw where a renderer takes over, are unloaded before the leak check
# runs: no leak check (see weston_game.sh). The libraries are not built with the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0:verify_asan_link_order=0"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
image="$(dirname "$bin")/IMAGE"
size=1024x768

fail() {
  echo "$case $call $from $on: $1"
  [ -s "$work/failed" ] && echo "the library: $(cat "$work/failed")"
  [ -n "$pid" ] && echo "threads: $(echo $(threads)); weston shows the game at $(weston_window_of_game)"
  "$probe" save /tmp/weston_picture_memory_failed.ppm >/dev/null 2>&1
  exit 1
}

threads() { cat /proc/"$pid"/task/*/comm 2>/dev/null; }
demo_shown() { "$probe" shows "$image/BOSS1t3.BMP:0,0,400,300"; }
said() { grep -c "$1" "$work/err"; }
# Whether the game took weston's request for full screen: it has ended or said something, the
# library failed a call for the new size, or weston shows its window elsewhere than at the place
# given.
took_it() {
  has_ended "$pid" || [ -s "$work/err" ] || [ -s "$work/failed" ] ||
    [ "$(weston_window_of_game)" != "$1" ]
}
# weston's full-screen key for the game (clicked in the middle of the output, where its window
# is: it does nothing with a click there). Fails through fail().
full_screen_key() {
  local before
  before=$(weston_window_of_game) || fail "weston shows no window of the game"
  weston_full_screen_key 512 384 took_it "$before" ||
    fail "weston's full-screen key changed nothing: the window stays at $before"
}
covers_output() { [ "$(weston_window_of_game)" = "0 0 ${size%x*} ${size#*x}" ]; }

# A machine without a graphics card, as on a virtual machine, also where there is one.
ls /dev/dri/renderD* >/dev/null 2>&1 && export LIBGL_ALWAYS_SOFTWARE=1
start_xvfb "$size"
start_weston "$size"
trigger="$work/now"
run=(env "${WESTON_ENV[@]}")
case "$case" in
  renderer | none)
    run+=(LD_PRELOAD="$memory_library" PICTURE_MEMORY_FAIL="$call" PICTURE_MEMORY_FAIL_FROM="$from"
      PICTURE_MEMORY_FAIL_LOG="$work/failed")
    [ "$case" = none ] && run+=(NO_RENDERER=1)
    ;;
  resize)
    run+=(LD_PRELOAD="$memory_library" PICTURE_MEMORY_FAIL="$call" PICTURE_MEMORY_FAIL_FROM="$from"
      PICTURE_MEMORY_FAIL_WHEN="$trigger" PICTURE_MEMORY_FAIL_LOG="$work/failed"
      ${on:+PICTURE_MEMORY_FAIL_ON=$on})
    ;;
  every)
    run+=(LD_PRELOAD="$memory_library" PICTURE_MEMORY_FAIL="$call" PICTURE_MEMORY_FAIL_EVERY=1
      PICTURE_MEMORY_FAIL_LOG="$work/failed")
    ;;
  descriptors)
    run+=(LD_PRELOAD="$descriptors_library" DESCRIPTORS_RUN_OUT_WHEN="$trigger" DESCRIPTORS_LEFT=1
      DESCRIPTORS_RUN_OUT_LOG="$work/failed")
    ;;
  *) fail "no such case" ;;
esac
"${run[@]}" "$bin" 2>"$work/err" &
pid=$!

if [ "$case" = none ]; then
  wait_exit "$pid" 90
  code=$?
  pid=""
  [ $code -eq 1 ] || fail "exit code $code, not 1: $(cat "$work/err")"
  grep -q "^$call failed for the picture's memory $from " "$work/failed" 2>/dev/null ||
    fail "the library never failed $call for memory $from: $(cat "$work/failed" 2>/dev/null)"
  line="window: nothing can show the game here: the Wayland picture's shared memory cannot be had ($call: "
  [ "$(said .)" -eq 1 ] && [ "$(said "$line")" -eq 1 ] ||
    fail "not one line that nothing can show the game: $(cat "$work/err")"
  echo "$call failing from memory $from, and no renderer: one line, exit code 1: $(cat "$work/err")"
  exit 0
fi

# The call failed for the picture's memory, among the others of the process, and no renderer was
# made.
failed_every() {
  grep -q "^$call failed for shared memory .*shooter-picture" "$work/failed" 2>/dev/null ||
    fail "the library never failed $call for the picture's memory: $(cat "$work/failed" 2>/dev/null)"
  ! grep -q "SDL_CreateRenderer" "$work/failed" || fail "a renderer was made"
}

if [ "$case" = every ] && [ "$call" != memfd_create ]; then
  wait_exit "$pid" 90
  code=$?
  pid=""
  [ $code -eq 1 ] || fail "exit code $code, not 1: $(cat "$work/err")"
  failed_every
  line="window: nothing can show the game here: the Wayland picture's shared memory cannot be had ($call: "
  [ "$(said .)" -eq 1 ] && [ "$(said "$line")" -eq 1 ] ||
    fail "not one line that nothing can show the game: $(cat "$work/err")"
  echo "$call failing for every caller: no renderer, one line, exit code 1: $(cat "$work/err")"
  exit 0
fi

wait_for 120 demo_shown || fail "the demo's picture was not shown: $(cat "$work/err")"
case "$case" in
  every)
    failed_every
    threads | grep -qx present || fail "no picture thread of the game's own: $(echo $(threads))"
    ;;
  renderer)
    grep -q "^$call failed for the picture's memory $from " "$work/failed" 2>/dev/null ||
      fail "the library never failed $call for memory $from: $(cat "$work/failed" 2>/dev/null)"
    threads | grep -q llvmpipe || fail "no renderer drawn by the processor: $(echo $(threads))"
    threads | grep -qx present && fail "the picture's thread runs on: $(echo $(threads))"
    ;;
  resize)
    threads | grep -qx present || fail "no picture thread of the game's own: $(echo $(threads))"
    if [ -n "$on" ]; then
      # Paused in stage 1, the last picture is known: the one on the screen now.
      weston_game_area || fail "weston shows no window of the game"
      weston_enter_until 512 384 10 "$probe" shows "$image/LEVEL.BMP:0,0,640,480" ||
        fail "Enter did not bring the course menu"
      weston_hold_until F1 60 stage1_shown wide "$probe" "$image" || fail "F1 did not bring stage 1"
      weston_hold_until s 60 stands_still "$probe" "$work/paused.ppm" ||
        fail "the game does not stand still after S"
      read -r x y w h < <(weston_window_of_game)
      COMPARED_AREA=""
    fi
    ;;
esac
if [ "$case" = resize ] || [ "$case" = descriptors ]; then
  touch "$trigger"
  full_screen_key
fi

case "$case" in
  renderer)
    [ ! -s "$work/err" ] || fail "the game said: $(cat "$work/err")"
    echo "$call failing from memory $from: a renderer shows the game, nothing said"
    ;;
  every)
    [ ! -s "$work/err" ] || fail "the game said: $(cat "$work/err")"
    echo "$call failing for every caller: the picture in a file of XDG_RUNTIME_DIR shows the game, nothing said"
    ;;
  resize)
    wait_for 60 grep -q "shared memory cannot be had" "$work/err" ||
      fail "nothing said once the memory failed: $(cat "$work/err"; cat "$work/failed" 2>/dev/null)"
    grep -q "^$call failed" "$work/failed" || fail "the library never failed $call"
    if [ -n "$on" ]; then
      stays="the last picture stays on the screen"
      wait_for 60 covers_output || fail "not full screen: $(weston_window_of_game)"
      wait_for 60 "$probe" resized "$work/paused.ppm" "$x" "$y" "$w" "$h" 0 0 ${size/x/ } ||
        fail "the last picture is not shown scaled to the whole output"
    else
      stays="the picture stays at its last size and place"
      wait_for 60 demo_shown || fail "the demo is not shown 1:1 after the resize"
      wait_for 60 screen_moves || fail "the demo does not move after the resize"
    fi
    expected="$(basename "$bin"): the Wayland picture's shared memory cannot be had ($call: "
    [ "$(said .)" -eq 1 ] && [ "$(said "$expected")" -eq 1 ] && [ "$(said "$stays")" -eq 1 ] ||
      fail "not the one line that says why: $(cat "$work/err")"
    echo "$call failing after the resize${on:+ on the thread "present"}: $(cat "$work/err")"
    ;;
  descriptors)
    wait_exit "$pid" 60
    code=$?
    pid=""
    [ $code -eq 1 ] || fail "exit code $code, not 1: $(cat "$work/err")"
    grep -q "refused" "$work/failed" 2>/dev/null || fail "no descriptor was refused"
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston has ended"
    line="$(basename "$bin"): the connection to the Wayland display \"$WAYLAND_DISPLAY\" broke: the program ran out of file descriptors"
    # The Wayland library's own lines come before ours.
    [ "$(grep -c "^$(basename "$bin"):" "$work/err")" -eq 1 ] && [ "$(said "$line")" -eq 1 ] ||
      fail "not the one line that the descriptors ran out: $(cat "$work/err")"
    echo "descriptors run out: exit code 1, $(grep "^$(basename "$bin"):" "$work/err")"
    exit 0
    ;;
esac
weston_click_and_escape 512 384 "$pid"
code=$?
pid=""
[ $code -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"

#!/usr/bin/env bash
# The threads that send the picture make no SDL call while the program runs, through whatever
# function they reach (the platform's helpers too). sdl_thread_check, preloaded, defines every
# function of SDL's library first, notes the thread of each call, and aborts the program on a
# call from the thread named "present". shooter_wide runs on X11 (a virtual X display without a
# window manager, where its picture sender draws) or natively on weston (its Wayland picture).
# Its demo shows, its picture thread runs, and its window gets a new size: on X11 resized by
# another client and back, on weston made full screen by weston's key. Esc then ends it with 0.
# The library's log must show the calls it saw, so it stood before SDL.
# Arguments: program, screen_probe, sdl_thread_check, x11 or wayland.
set -u
bin="$1"
probe="$2"
library="$3"
how="$4"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
# The library is not built with the sanitizers; Mesa's drivers, which the Wayland window loads,
# are unloaded before the leak check runs (see weston_game.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0:verify_asan_link_order=0"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
image="$(dirname "$bin")/IMAGE"
size=1024x768

# The library's own line, where it aborted the program, says more than any later sign.
fail() {
  echo "$how: $1"
  grep sdl_thread_check "$work/err" 2>/dev/null
  exit 1
}

threads() { cat /proc/"$pid"/task/*/comm 2>/dev/null; }
demo_shown() { "$probe" shows "$image/BOSS1t3.BMP:0,0,400,300"; }
run=(env)

start_xvfb "$size"
if [ "$how" = wayland ]; then
  ls /dev/dri/renderD* >/dev/null 2>&1 && export LIBGL_ALWAYS_SOFTWARE=1
  start_weston "$size"
  run+=("${WESTON_ENV[@]}")
fi
"${run[@]}" LD_PRELOAD="$library" SDL_THREAD_CHECK_LOG="$work/calls" "$bin" 2>"$work/err" &
pid=$!
# Waits up to the seconds given for the sign after them, or for the program's end (the
# library's abort among them), which fails at once.
sign_or_end() {
  local seconds=$1
  shift
  sign_or_ended() { has_ended "$pid" || "$@"; }
  wait_for "$seconds" sign_or_ended "$@" && ! has_ended "$pid"
}
sign_or_end 120 demo_shown || fail "the demo's picture was not shown: $(cat "$work/err")"
threads | grep -qx present || fail "no picture thread of the game's own: $(echo $(threads))"

if [ "$how" = wayland ]; then
  covers_output() { [ "$(weston_window_of_game)" = "0 0 ${size%x*} ${size#*x}" ]; }
  covers_or_end() { has_ended "$pid" || covers_output; }
  weston_full_screen_key 512 384 covers_or_end && ! has_ended "$pid" ||
    fail "not full screen after weston's key: $(weston_window_of_game)"
  # The picture's thread draws at the new size: the demo moves there.
  sign_or_end 60 screen_moves || fail "the demo does not move at the new size"
  weston_click_and_escape 512 384 "$pid"
else
  win=$(find_window "Stellar Vanguard") || fail "no window"
  for target in "1000 600" "800 480"; do
    xdotool windowsize "$win" $target
    is_size() { [ "$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')" = "$target" ]; }
    sign_or_end 30 is_size || fail "the window was not resized to $target"
    sign_or_end 60 screen_moves || fail "the demo does not move at $target"
  done
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool keydown --window "$win" Escape 2>/dev/null || xdotool keydown Escape
  wait_exit "$pid" 60
  code=$?
  xdotool keyup Escape 2>/dev/null
  (exit $code)
fi
code=$?
game=$pid
pid=""
grep -q "sdl_thread_check" "$work/err" && fail "$(grep sdl_thread_check "$work/err")"
[ $code -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"
# The game's own line (the processes it starts write theirs too).
seen=$(grep "^$game: " "$work/calls" 2>/dev/null)
calls=$(echo "$seen" | awk '{print $2}')
[ "${calls:-0}" -gt 0 ] && echo "$seen" | grep -qF "[$(basename "$bin")]" ||
  fail "the library saw no SDL call of the game's thread: $(cat "$work/calls" 2>/dev/null)"
echo "$how: ${seen#*: }; none on the picture's thread"

#!/usr/bin/env bash
# A SIGSEGV sent by another process while the program starts SDL's video on weston, with weston
# alive: the program keeps a handler of its own on SIGSEGV around that start (a crash there that
# came of the compositor's end ends it with the display's line), and a signal that is not the
# compositor's doing must still reach the handler the program had before. The program is
# stopped at its video start (create_window_stop, STOP_AT=SDL_InitSubSystem:1), the SIGSEGV
# sent while it is stopped, and then it is let go on: it must end by that signal (exit status
# 139; in a sanitizer build, with the sanitizer's report of it) within a minute, not play on and
# not write the display's line.
# Arguments: program, screen_probe, create_window_stop.
set -u
bin="$1"
probe="$2"
stopper="$3"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
# As in weston_game.sh: Mesa's drivers, which draw here, cannot be told apart by the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0:verify_asan_link_order=0"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() {
  echo "$name: $1"
  exit 1
}

start_xvfb 1024x768
start_weston 1024x768
env "${WESTON_ENV[@]}" LD_PRELOAD="$stopper" STOP_AT=SDL_InitSubSystem:1 "$bin" 2>"$work/err" &
pid=$!
wait_for 90 stopped "$pid" ||
  fail "the program did not stop at its video start: $(cat "$work/err")"
kill -SEGV "$pid"
kill -CONT "$pid"
wait_exit "$pid" 60
code=$?
pid=""
[ $code -ne 124 ] || fail "still running a minute after the SIGSEGV: the signal was swallowed"
grep -q "went away" "$work/err" &&
  fail "the SIGSEGV was taken for the compositor's end: $(cat "$work/err")"
if [ $code -eq 139 ]; then
  echo "$name: ended by the SIGSEGV sent during its video start (exit status 139)"
elif [ $code -ne 0 ] && grep -q "AddressSanitizer: SEGV" "$work/err"; then
  echo "$name: ended by the SIGSEGV sent during its video start (the sanitizer's report, exit" \
    "status $code)"
else
  fail "exit status $code after the SIGSEGV, not the signal's: $(tail -5 "$work/err")"
fi

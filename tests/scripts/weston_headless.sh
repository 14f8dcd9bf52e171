#!/usr/bin/env bash
# The program on a Wayland compositor that offers no seat (weston's headless back end: an output,
# no keyboard, no pointer), where SDL's Wayland start crashes. It must end with exit code 1 and
# exactly one line that names the display and what failed there, never with a crash:
# - seat: WAYLAND_DISPLAY, no X display. The compositor is asked before SDL's start: the line
#   says it has no keyboard or pointer.
# - x_first: an X display that cannot be opened as well (":987"), so that SDL, which tries X
#   first, comes to Wayland next. SDL is kept from its Wayland start: the line names the X display.
# - inherited: connected through an inherited socket (WAYLAND_SOCKET), as a compositor starts
#   its own clients, where no second connection can ask first. The guard around SDL's start ends
#   the crash with its line.
# Arguments: program, inherit_wayland_socket, case.
set -u
bin="$1"
inherit="$2"
case="$3"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
export SDL_AUDIODRIVER=dummy SHOOTER_LOCK_DIR
unset SDL_VIDEODRIVER SHOOTER_HEADLESS
SHOOTER_LOCK_DIR=$(mktemp -d)
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  stop_weston; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() {
  echo "$name ($case): $1"
  exit 1
}

start_headless_weston
# The case is the one meant only where the compositor really offers no seat.
weston-info >"$work/globals" 2>&1
grep -q "interface: 'wl_seat'" "$work/globals" &&
  fail "weston's headless back end offers a seat here: $(grep wl_seat "$work/globals")"

needed="$name: a display is needed to play:"
case "$case" in
  seat)
    run=(env "${WESTON_ENV[@]}" "$bin")
    expected="$needed the Wayland display \"$WAYLAND_DISPLAY\" has no keyboard or pointer"
    expected+=" (its compositor offers no seat)"
    ;;
  x_first)
    run=(env "${WESTON_ENV[@]}" DISPLAY=:987 "$bin")
    expected="$needed cannot open the X display \":987\""
    ;;
  inherited)
    run=(env "${WESTON_ENV[@]}" "$inherit" "$bin")
    # The socket's number, which the launcher writes, is put in once the program has ended.
    expected="$needed the video system did not start: SDL crashed on the Wayland display"
    expected+=" \"inherited socket N\""
    ;;
  *) fail "no such case" ;;
esac
"${run[@]}" >"$work/out" 2>"$work/err" &
pid=$!
wait_exit "$pid" 60
code=$?
pid=""
[ "$case" != inherited ] || expected=${expected/socket N/socket $(cat "$work/out")}
[ $code -ne 124 ] || fail "still running after a minute: $(tail -5 "$work/err")"
[ $code -ne 139 ] || fail "crashed (exit status 139): $(tail -5 "$work/err")"
grep -q "AddressSanitizer" "$work/err" &&
  fail "crashed (the sanitizer's report): $(head -3 "$work/err")"
[ $code -eq 1 ] || fail "exit code $code (not 1): $(tail -5 "$work/err")"
[ "$(cat "$work/err")" = "$expected" ] ||
  fail "not the one line \"$expected\": $(cat "$work/err")"
echo "$name ($case): exit code 1 and the line: $expected"

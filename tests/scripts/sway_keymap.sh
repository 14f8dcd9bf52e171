#!/usr/bin/env bash
# On sway without X, a keyboard whose modifiers come before its keymap: a virtual keyboard
# (wtype) held open, and a second one that typed a key and went away, leave the seat with no
# keymap to send. A game started then has the keyboard's focus and its modifiers, with no keymap
# before them (its own protocol log says so), and must play on: it draws frames after it took
# them. A key typed later brings a keymap, and Esc then ends the game with 0, its lock free.
# Several runs: SDL crashed on every one of them.
# With a kind of spoilt keymap and a library (spoil_keymap.cpp), the held keyboard alone: the
# game's first keymap comes spoilt (garbage, unended, short, no_keymap), before the modifiers.
# The game must play on in the same way, and say in one line that the keymap cannot be read
# (nothing for no_keymap, which is no keymap to read).
# Arguments: program, runs[, kind of spoilt keymap, library].
set -u
bin="$1"
runs="${2:-2}"
spoil="${3:-}"
library="${4:-}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/sway_lib.sh"
prepare_sway_test flock
preload=()
if [ -n "$spoil" ]; then
  preload=(LD_PRELOAD="$library" SPOIL_KEYMAP="$spoil" SPOIL_KEYMAP_LOG="$work/spoilt"
    ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")
fi

fail() {
  echo "run $run: $1"
  exit 1
}

# Whether sway lists as many keyboards as given.
keyboards_are() { [ "$(sway_msg -t get_inputs | grep -c '"type": "keyboard"')" -eq "$1" ]; }

# The game's protocol log: what it was sent, in the order it handled it.
said() { grep -v '^\[' "$work/err"; }
# The line numbers of the keyboard's first modifiers and first keymap (0: none yet).
first() { grep -n -m1 "wl_keyboard@[0-9]*\.$1(" "$work/err" | cut -d: -f1 || true; }
# Whether the game has drawn frames since it handled the modifiers: it came out of their handler.
drew_after_modifiers() {
  local at
  at=$(first modifiers)
  [ -n "$at" ] && [ "$(tail -n +"$at" "$work/err" | grep -c 'wl_surface@[0-9]*\.commit')" -ge 10 ]
}

ended_or_drew_after_modifiers() { ended "$pid" || drew_after_modifiers; }

for run in $(seq "$runs"); do
  start_sway 1024x768
  # The first virtual keyboard stays (a long pause after a key); the second types Esc and goes.
  wtype -k F24 -s 3000000 &
  held=$!
  SWAY_CLIENTS+=($held)
  wait_for 30 keyboards_are 1 || fail "sway lists no keyboard for wtype"
  if [ -z "$spoil" ]; then
    wtype -k Escape || fail "wtype could not type Esc"
    # The second keyboard gone, the seat has none to take a keymap from.
    wait_for 30 keyboards_are 1 || fail "sway still lists the second keyboard"
  fi
  rm -f "$work/spoilt"
  env "${SWAY_ENV[@]}" "${preload[@]}" WAYLAND_DEBUG=client "$bin" 2>"$work/err" &
  pid=$!
  SWAY_CLIENTS+=($pid)
  wait_for 120 ended_or_drew_after_modifiers
  if ended "$pid"; then
    wait "$pid"
    fail "the game ended (exit code $?) after the keyboard's modifiers: $(said | tail -5)"
  fi
  modifiers=$(first modifiers)
  keymap=$(first keymap)
  [ -n "$modifiers" ] || fail "the game got no keyboard modifiers: $(said | tail -5)"
  if [ -z "$spoil" ]; then
    [ -z "$keymap" ] || [ "$keymap" -gt "$modifiers" ] ||
      fail "a keymap came before the modifiers: the case was not staged"
  else
    [ -n "$keymap" ] && [ "$keymap" -lt "$modifiers" ] && grep -q "^spoilt: $spoil," "$work/spoilt" ||
      fail "no spoilt keymap came before the modifiers: the case was not staged"
  fi
  drew_after_modifiers || fail "the game drew nothing after the modifiers: $(said | tail -5)"
  # A key typed now brings the keymap first; Esc is held until the game has ended.
  wtype -P Escape -s 3000000 &
  typing=$!
  wait_exit "$pid" 60
  code=$?
  kill "$typing" 2>/dev/null
  [ "$code" -eq 0 ] || fail "Esc after the keymap: exit code $code: $(said | tail -5)"
  [ -n "$(first keymap)" ] || fail "no keymap came before Esc ended the game"
  case "$spoil" in
    "" | no_keymap) [ -z "$(said)" ] || fail "the game wrote: $(said)" ;;
    *)
      [ "$(said | wc -l)" -eq 1 ] &&
        [[ "$(said)" == "$(basename "$bin"): the Wayland keyboard's keymap cannot be read ("*") and is left out; the keys go on as before until a readable one comes" ]] ||
        fail "the game wrote, instead of one line about the keymap: $(said)"
      ;;
  esac
  for lock in "$SHOOTER_LOCK_DIR"/*.lock; do
    flock -n "$lock" true || fail "$lock is still locked"
    [ ! -s "$lock" ] || fail "$lock still names a holder: $(cat "$lock")"
  done
  kill "$held"
  stop_sway
  if [ -z "$spoil" ]; then
    echo "run $run: modifiers before any keymap, the game played on; Esc after the keymap ended it with 0"
  else
    echo "run $run: a keymap spoilt ($spoil) before the modifiers, the game played on; Esc after a whole keymap ended it with 0"
  fi
done

#!/usr/bin/env bash
# A window manager that takes the request to map the game's window and never maps it (the
# probe's mapless-wm, which keeps the desktop conventions and lists full screen, so that
# shooter_std asks it for full screen rather than keeping its window from it). Openbox started
# with the game met this by chance: it lost the request in its own start. Here it is certain.
# The start must not wait for the map for ever. One case a run:
#  signal SIG: once the window manager has refused the window, SIG (TERM or INT) ends the
#    program as a close does: exit code 0, nothing on stderr, its lock file left empty; a
#    second copy then takes the lock (its own window is refused in turn) and SIGTERM ends it
#    with 0;
#  alone: the request to come to the front that a second copy sends (SIGUSR1) is answered
#    while the program waits: it has no window (the answer is read in the lock file, as a
#    second copy reads it; a second copy's own start may outlast the wait on a busy machine).
#    The program asks again for its window (the window manager sees more than one request)
#    and ends with one line and exit code 1; a second copy then takes the lock;
#  destroyed: another client destroys the refused window: the program ends with one line
#    saying so and exit code 1;
#  replaced: the window manager ends after its second request (the game asked again), and
#    openbox starts: a later request reaches openbox, which shows the window and manages it
#    (shooter_std full screen), the game draws, and Esc ends it with 0.
# Two cases of a window manager that starts after the game's window was mapped, and gives the
# keys to nobody: no other window manager runs there, and no step gives the game the focus.
#  adopted: the probe's nobody-wm starts once the game draws: it adopts the window, names no
#    window active and puts the keys on its own window, as openbox does as it starts. The
#    game's window takes the keys: it has the focus and is named active, shooter_std plays on,
#    and Esc (pressed in no window in particular) ends the game with 0;
#  other-named: as adopted, but with another client's window (xmessage) shown too, which the
#    window manager names active: the game leaves the keys alone. Once the game has drawn on
#    for over 4 s after the window manager started (its watch lasts 3 s, and looks at every
#    pass of the loop that draws), the focus is still on the window manager's own window.
#    SIGTERM ends the game with 0;
#  openbox: openbox and the game started together (openbox & game, as a session's script
#    does): the game's window has the keys (and, where openbox manages it, is named active),
#    shooter_std plays, and Esc ends the game with 0;
#  fluxbox: the same with fluxbox (which takes no WM_S0 and, where the game kept its window
#    from it, puts the keys on the root and names no window active), three times; where none
#    of them met fluxbox half started, a fourth with fluxbox held there (see hold_fluxbox), so
#    that the game keeps its window from fluxbox once;
#  killed WM: the window manager WM runs (in its first-run settings, as start_manager starts
#    it) and manages the game's window, which has the keys; the pointer goes off it (not under
#    twm), and WM is killed (SIGKILL): the keys come back to the game's window, shooter_std
#    plays, and Esc ends the game with 0;
#  full-screen-adopted: shooter_std runs with no window manager (its window made to cover the
#    screen by hand); openbox starts and adopts it: the window is then full screen, as under
#    openbox started first (its state says so, and it covers the screen), and Esc ends the game;
#  killed-elsewhere WM: as killed, with another window (xmessage) given the keys before the
#    crash, while the game is stopped (it reads the keys' move and the crash in one pass): the
#    game leaves them alone (it draws on for over 4 s after it without the focus);
#  framing-ended: the probe's framing-wm frames the game's window without a save-set and ends
#    while the game plays: the game ends, never seen waiting for the display's end, with exit
#    code 0 and one line that says its window went with the window manager, its lock free. With
#    unowned, the window manager takes no WM_S0 (as twm and fluxbox take none);
#  framing-ended-xwayland LIBRARY: as framing-ended, with LIBRARY put before the game: the server
#    answers that it offers the XWAYLAND extension, as XWayland 23.1 and later do, its outputs
#    keeping Xvfb's names. The game asks for the extension, and once the window went with the
#    manager it waits for the display's end; Xvfb then ends, and the game with one line naming
#    the display and exit code 1, its lock free;
#  ended WM: the game under WM, which ends in order (SIGTERM; fluxbox by its Exit key). Under twm
#    and fluxbox (in its first-run home) shooter_std's window is kept from it: twm cannot make a
#    window full screen, and fluxbox is held in its start (see hold_fluxbox) until the game's
#    window is up, then let go. Icewm, metacity, mutter, xfwm4 and i3 manage the window. The
#    game has the keys and plays. A manager that ends may put the keys on the root, PointerRoot
#    or a window of its own first, in its own order (twm leaves them to PointerRoot; metacity
#    and mutter move them to their own window, then let go of the root): the game's window has
#    them again after, the game plays on, and Esc ends it with 0;
#  ended-pointer-off WM: as ended, with shooter_wide's pointer moved off its window before WM
#    ends: nothing the player points at gives it the keys;
#  user-window: no window manager runs; the user's own window (xmessage) is shown beside the
#    game with the pointer on it and given the keys; then the probe's nobody-wm starts, adopts
#    both windows and puts the keys on its own window, as openbox does as it starts: the game,
#    whose window no longer had the keys, leaves them there while it runs on for over 4 s after
#    (its watch over the keys would last 3 s). That manager lists full screen: shooter_std asks
#    for it only once its window is given the keys. SIGTERM ends it with 0. With a manager named
#    for the signal (icewm, or fluxbox in its first-run home), that manager starts instead and
#    adopts both windows: the keys stay with the user's window while the game runs on for over
#    4 s, shooter_std not made full screen meanwhile; a click on the game's window gives it the
#    keys, shooter_std is made full screen, covers the screen and plays, and Esc ends it with 0.
#    Fluxbox gives the keys to a window transient for the root, as SDL makes one where no
#    window manager has run on the server yet, unless the game prevents it.
# The box cases run a copy of the game without IMAGE/, which shows an error box for each of its
# pictures. No window manager runs until the first box is up; then mapless-wm starts, and Esc
# closes that box. The next box is refused:
#  box-signal SIG: SIG (TERM or INT) ends the program as a close does: exit code 0, no box line
#    on stderr, its lock free; the seconds from the signal to the end are printed. With destroy
#    for SIG, another program destroys the game's window instead (xdotool windowclose), once
#    the box was asked for six times, which ends it the same way, with its line for the
#    destroyed window;
#  box-alone: a second copy's request to come to the front (SIGUSR1) is answered meanwhile for
#    the game's window, which is on the screen. The program asks again for the box, then
#    writes one line and goes on with the rest of its messages on stderr alone (no other box is
#    made); SIGTERM then ends it with 0.
# Arguments: program, screen_probe, case, signal (for the cases signal and box-signal; destroy
# for box-signal too), the window manager (for killed) or the library (framing-ended-xwayland).
set -u
bin="$1"
probe="$2"
case="$3"
signal="${4:-}"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
case "$case" in
  replaced | openbox | full-screen-adopted) need_tools openbox ;;
  fluxbox) need_tools fluxbox ;;
  killed | ended | ended-pointer-off) need_manager "$signal" ;;
  user-window) need_tools xmessage; [ "$signal" = - ] || need_tools "$signal" ;;
  killed-elsewhere) need_tools "$signal" xmessage ;;
  through-root | overlap) need_manager "$signal"; need_tools xmessage ;;
esac
prepare_manager_test

fail() { echo "$*"; exit 1; }

# How many requests to map the window of the given id the window manager has refused.
refused() { grep -c "^refused to map $1\$" "$work/wm"; }
refused_over() { [ "$(refused "$1")" -gt "$2" ]; }

# Starts a copy of the program (stderr in the file given) and waits until the window manager
# has refused its window's first request; leaves its pid and window id in $pid and $win.
start_refused() {
  local before
  before=$(grep -c "^refused to map" "$work/wm")
  "$bin" 2>"$1" & pid=$!
  pids="$pids $pid"
  wait_for 120 sh -c "[ \$(grep -c '^refused to map' '$work/wm') -gt $before ]" ||
    fail "the window manager was never asked to map a window: $(cat "$1")"
  win=$(grep "^refused to map" "$work/wm" | tail -n +$((before + 1)) | head -1 | awk '{print $4}')
  [ "$(window_named "Stellar Vanguard")" = "$win" ] ||
    fail "the refused window $win is not the game's ($(window_named "Stellar Vanguard"))"
}

# Ends the copy of the given pid by SIGTERM: exit code 0.
end_by_term() {
  kill -TERM "$1"
  wait_exit "$1" 60
  local code=$?
  [ $code -eq 0 ] || fail "SIGTERM ended a copy with $code (124: it ran on)"
}

# Whether the screen changed 20 times at least since FROM (ms of the system clock), the last
# change over 4 s after it, as read by the probe's changes into $work/changes: the game's loop
# ran on that long (the watch over its keys lasts 3 s).
drew_on_since() {
  awk -v from="$1" '$1 ~ /^[0-9]+$/ && $1 >= from {n++; last = $1}
    END {exit !(n >= 20 && last >= from + 4000)}' "$work/changes"
}

# Waits until the game has drawn on for over 4 s since FROM (as drew_on_since, the screen's
# changes watched from now on); fails saying "the game did not draw on for 4 s WHEN" otherwise.
draws_on_4s() {
  local from=$1 when=$2 watcher
  "$probe" changes >"$work/changes" & watcher=$!
  pids="$pids $watcher"
  wait_for 120 drew_on_since "$from" || fail "the game did not draw on for 4 s $when"
  kill $watcher 2>/dev/null
}

# Fluxbox's home, as fluxbox itself makes it at its first run: fluxbox runs once in a home of
# the test's own, on a server of its own, and writes its files there (its settings with the
# toolbar, its clock and tray shown). Only the wallpaper setter is quieted (a fbsetbg first on
# PATH that does nothing): Debian's would show a message window of its own on this bare server,
# which fluxbox then makes active.
fluxbox_home() {
  mkdir -p "$work/home" "$work/bin"
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
  chmod +x "$work/bin/fbsetbg"
  start_fluxbox
  wait_for 60 manager_named_itself || fail "fluxbox did not start: $(cat "$work/wm")"
  end_wm_in_order fluxbox
  [ -s "$work/home/.fluxbox/init" ] || fail "fluxbox wrote no settings at its first run"
  grep -q "toolbar.visible:.*false" "$work/home/.fluxbox/init" &&
    fail "fluxbox's first settings hide the toolbar"
  stop_xvfb
  start_xvfb 1024x768
}

# Holds the next fluxbox's start where it manages the screen (it redirects the requests of the
# root's children) but has not yet named its own window nor said that it can make a window full
# screen, as it is for a moment at every start: its window menu, which it reads then, is a pipe
# until release_fluxbox lets it go. A game that starts meanwhile takes fluxbox for a manager
# without full screen, and keeps its window from it.
hold_fluxbox() {
  mv "$work/home/.fluxbox/windowmenu" "$work/windowmenu"
  mkfifo "$work/home/.fluxbox/windowmenu"
}

# Whether fluxbox ($wm) waits in its own loop, past its start: its one thread asleep in pselect6,
# where the loop waits for events and timers (a wait for one of the server's replies is a poll).
fluxbox_in_its_loop() { [ "$(cut -d' ' -f1 /proc/$wm/syscall 2>/dev/null)" = 270 ]; }

# Lets a held fluxbox go on: its own window menu is written into the pipe at each of its opens
# until fluxbox waits in its loop, then the file is put back. Fluxbox reads the menu twice as it
# starts; a pipe fed once left it waiting in the second open for ever. An open it closes before
# the whole menu was written (a write to a pipe with no reader fails) is fed again at the next.
release_fluxbox() {
  local feeder
  (while :; do
    cat "$work/windowmenu" >"$work/home/.fluxbox/windowmenu" 2>/dev/null
    echo read >>"$work/menu_reads"
  done) & feeder=$!
  pids="$pids $feeder"
  wait_for 60 test -s "$work/menu_reads" || fail "fluxbox did not read its window menu"
  wait_for 60 fluxbox_in_its_loop ||
    fail "fluxbox never came to its loop: it waits in $(cat /proc/$wm/wchan 2>/dev/null)"
  # Stopped first, so that it starts no other cat; the one that waits for the next open goes.
  kill -STOP $feeder
  pkill -P $feeder
  kill -KILL $feeder
  wait $feeder 2>/dev/null
  mv -f "$work/windowmenu" "$work/home/.fluxbox/windowmenu"
}

# Whether the game's main thread (PID) woke from a wait later than 4 s after FROM (ms of the
# system clock): its loop, which looks at the keys at every pass, ran on over the 3 s of its
# watch. For a game that draws nothing new meanwhile (shooter_std paused without the keys). The
# count of its waits is read once the 4 s have passed (in $waits_at_4s), then must grow.
woke_4s_after() {
  local waits
  waits=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status" 2>/dev/null)
  [ -n "$waits" ] || return 1
  [ "$(date +%s%3N)" -ge $(($2 + 4000)) ] || return 1
  [ -n "${waits_at_4s:-}" ] || { waits_at_4s=$waits; return 1; }
  [ "$waits" -gt "$waits_at_4s" ]
}

# Starts the window manager, ending after the given count of requests (0: never).
start_wm() {
  "$probe" mapless-wm "$1" >"$work/wm" 2>&1 & pids="$pids $!"
  wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start: $(cat "$work/wm")"
}

# Whether no copy holds a lock any more (a copy that hangs on holds its flock).
locks_free() {
  local lock
  for lock in "$SHOOTER_LOCK_DIR"/*.lock; do
    [ -f "$lock" ] && flock -n "$lock" true || return 1
  done
}

# Starts a copy without pictures, waits for its first box, starts the window manager and closes
# that box: leaves its pid in $pid and the refused box's window id in $box.
start_box_refused() {
  game_folder "$bin" "$work/game" none
  "$work/game/$(basename "$bin")" 2>"$work/first.err" & pid=$!
  pids="$pids $pid"
  local first
  first=$(find_window "エラー発生" 120) || fail "no error box appeared: $(cat "$work/first.err")"
  wait_for 30 sh -c "xwininfo -id $first | grep -q IsViewable" || fail "the first box was not shown"
  start_wm 0
  press "$first" Escape
  wait_for 60 grep -q "^refused to map" "$work/wm" ||
    fail "the window manager was never asked to map a box: $(tail -3 "$work/first.err")"
  box=$(grep "^refused to map" "$work/wm" | head -1 | awk '{print $4}')
  [ "$box" != "$first" ] || fail "the window manager was asked to map the first box again"
  [ "$(window_named "エラー発生")" = "$box" ] || fail "the refused window $box is not a box"
}

# Starts the window manager given ($signal) and the game under it, which has the keys, then the
# user's own window (xmessage, 200 x 60 at the place given); leaves its id in $other.
game_beside_the_users_window() {
  start_manager "$signal"
  wait_for 60 "$probe" managed || fail "$signal did not start: $(cat "$work/wm")"
  start_game
  wait_for 60 game_has_keys ||
    fail "the game's window never had the keys under $signal: the focus is on $(focus_now)"
  xmessage -geometry "200x60$1" -title user "the user's window" >/dev/null 2>&1 &
  pids="$pids $!"
  other=$(find_window user 60) || fail "xmessage did not appear"
}

case "$case" in
  adopted | other-named | openbox | fluxbox | killed | killed-elsewhere | framing-ended | \
    framing-ended-xwayland | full-screen-adopted | ended | ended-pointer-off | user-window | \
    through-root | overlap) ;;
  box-*) need_tools flock ;;
  replaced) start_wm 2 ;;
  *) start_wm 0 ;;
esac

case "$case" in
  signal)
    # Sent at once: the program gives up waiting 10 s after its first request.
    start_refused "$work/first.err"
    first=$pid
    kill -"$signal" $first
    wait_exit $first 60
    code=$?
    [ $code -ne 124 ] || fail "SIG$signal did not end the program waiting for its window"
    [ $code -eq 0 ] || fail "after SIG$signal the program ended with $code: $(cat "$work/first.err")"
    [ -s "$work/first.err" ] && fail "the program wrote: $(cat "$work/first.err")"
    for lock in "$SHOOTER_LOCK_DIR"/*.lock; do
      [ -s "$lock" ] && fail "the lock file $lock holds: $(cat "$lock")"
    done
    start_refused "$work/second.err"
    end_by_term $pid
    echo "SIG$signal ended the program waiting for its window with 0; the lock was let go" ;;

  alone)
    start_refused "$work/first.err"
    first=$pid
    first_win=$win
    kill -USR1 $first
    wait_for 30 grep -qx "no-window 1" "$SHOOTER_LOCK_DIR"/*.lock ||
      fail "no answer to the request to come to the front: $(cat "$SHOOTER_LOCK_DIR"/*.lock)"
    wait_exit $first 120
    code=$?
    [ $code -ne 124 ] || fail "the program still waits for its window after two minutes"
    [ $code -eq 1 ] || fail "the program ended with $code: $(cat "$work/first.err")"
    line="window: the window manager never showed the window (still not on the screen 10 s after the game asked for it)"
    [ "$(cat "$work/first.err")" = "$line" ] || fail "the program wrote: $(cat "$work/first.err")"
    asked=$(refused "$first_win")
    [ "$asked" -gt 1 ] || fail "the program asked for its window only once"
    start_refused "$work/second.err"
    end_by_term $pid
    echo "left alone, the program asked $asked times, then ended with its line and 1" ;;

  destroyed)
    start_refused "$work/first.err"
    "$probe" destroy "$win" || fail "the window $win could not be destroyed"
    wait_exit $pid 60
    code=$?
    [ $code -ne 124 ] || fail "the program still runs a minute after its window was destroyed"
    line="window: another program destroyed the window before it was shown"
    [ $code -eq 1 ] && [ "$(cat "$work/first.err")" = "$line" ] ||
      fail "the program ended with $code and wrote: $(cat "$work/first.err")"
    echo "the window destroyed while it waited: the program ended with its line and 1" ;;

  replaced)
    start_refused "$work/first.err"
    first=$pid
    wait_for 60 grep -qx ended "$work/wm" || fail "the program never asked again for its window"
    # Openbox starts once the screen is free.
    wait_for 30 sh -c "! '$probe' managed" || fail "the window manager's end was not seen"
    openbox >"$work/openbox" 2>&1 & pids="$pids $!"
    wait_for 60 sh -c "xwininfo -id $win | grep -q IsViewable" ||
      fail "the window was not shown after openbox started: $(cat "$work/first.err")"
    wait_for 30 sh -c "xprop -root _NET_CLIENT_LIST | grep -q $win" ||
      fail "openbox does not manage the window: $(xprop -root _NET_CLIENT_LIST)"
    if [ "$(basename "$bin")" = shooter_std ]; then
      wait_for 30 sh -c "xprop -id $win _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN" ||
        fail "the window is not full screen: $(xprop -id $win _NET_WM_STATE)"
    fi
    wait_for 60 "$probe" drawn || fail "no frame was drawn"
    end_with_escape "$win" $first
    [ -s "$work/first.err" ] && fail "the program wrote: $(cat "$work/first.err")"
    echo "openbox, started after the window manager that refused the window, showed it" ;;

  adopted)
    "$bin" 2>"$work/game.err" & pid=$!
    pids="$pids $pid"
    wait_for 60 "$probe" drawn || fail "no frame was drawn: $(cat "$work/game.err")"
    win=$(find_window "Stellar Vanguard") || fail "no window appeared"
    "$probe" nobody-wm >"$work/wm" 2>&1 & pids="$pids $!"
    wait_for 30 grep -q managing "$work/wm" ||
      fail "the window manager did not start: $(cat "$work/wm")"
    grep -qx "adopted $win" "$work/wm" || fail "the game's window was not adopted: $(cat "$work/wm")"
    grep -q "^keys on its own window" "$work/wm" || fail "the keys were not given to nobody"
    keys_reach_the_game "$win" $pid named
    echo "adopted by a window manager that gave the keys to nobody, the game's window took them" ;;

  other-named)
    need_tools xmessage
    "$bin" 2>"$work/game.err" & pid=$!
    pids="$pids $pid"
    wait_for 60 "$probe" drawn || fail "no frame was drawn: $(cat "$work/game.err")"
    win=$(find_window "Stellar Vanguard") || fail "no window appeared"
    xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & pids="$pids $!"
    other=$(find_window xmessage 30) || fail "xmessage did not appear"
    wait_for 30 sh -c "xwininfo -id $other | grep -q IsViewable" || fail "xmessage is not shown"
    started=$(date +%s%3N)
    "$probe" nobody-wm "$other" >"$work/wm" 2>&1 & pids="$pids $!"
    wait_for 30 grep -q managing "$work/wm" ||
      fail "the window manager did not start: $(cat "$work/wm")"
    grep -qx "adopted $win" "$work/wm" || fail "the game's window was not adopted: $(cat "$work/wm")"
    own=$(sed -n 's/^keys on its own window //p' "$work/wm")
    [ -n "$own" ] || fail "the keys were not given to the window manager's own window"
    # The demo moves: a change of the screen later than 4 s after the start, and 20 at least
    # since, say that the game's loop ran throughout its watch.
    draws_on_4s "$started" "after the window manager started"
    [ "$(xdotool getwindowfocus)" = "$((own))" ] ||
      fail "the keys left the window manager's window for $(xdotool getwindowfocus) (game $((win)))"
    xprop -root _NET_ACTIVE_WINDOW | grep -q "# $other\$" ||
      fail "xmessage is not named active: $(xprop -root _NET_ACTIVE_WINDOW)"
    kill -TERM $pid
    wait_exit $pid 60
    code=$?
    [ $code -eq 0 ] || fail "SIGTERM ended the game with $code: $(cat "$work/game.err")"
    echo "with another window named active, the game left the keys where they were" ;;

  openbox)
    openbox >"$work/openbox" 2>&1 & pids="$pids $!"
    start_game
    # Openbox manages the window, unless shooter_std, asking as openbox was half started, took
    # it for a window manager without full screen and kept its window from it (override-redirect):
    # then no window manager names it active.
    managed_or_kept() {
      xprop -root _NET_CLIENT_LIST | grep -q "$win" ||
        xwininfo -id "$win" | grep -q "Override Redirect State: yes"
    }
    wait_for 60 managed_or_kept || fail "openbox does not manage the window"
    named=named
    xprop -root _NET_CLIENT_LIST | grep -q "$win" || named=""
    keys_reach_the_game "$win" $pid "$named"
    echo "with openbox started beside it, the game's window had the keys${named:+ and was active}" ;;

  box-signal)
    start_box_refused
    quit=SIG$signal
    if [ "$signal" = destroy ]; then
      quit="the window's destroy"
      win=$(window_named "Stellar Vanguard")
      # Five seconds into the wait: the look at the keyboard focus after the first box closed
      # (3 s) has ended, and with it the requests about the game's window that would tell by
      # themselves that it was destroyed.
      wait_for 60 refused_over "$box" 5 || fail "the program did not ask again for its box"
    fi
    start=$(date +%s%N)
    if [ "$signal" = destroy ]; then
      xdotool windowclose "$win" || fail "the game's window $win was not destroyed"
    else
      kill -"$signal" $pid
    fi
    wait_exit $pid 60
    code=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    [ $code -ne 124 ] || fail "$quit did not end the program waiting for its box"
    [ $code -eq 0 ] || fail "after $quit the program ended with $code: $(tail -3 "$work/first.err")"
    grep -q "^box:" "$work/first.err" && fail "the program wrote: $(grep "^box:" "$work/first.err")"
    if [ "$signal" = destroy ]; then
      grep -qxF "$(basename "$bin"): its window was destroyed by another program; the game ends" \
        "$work/first.err" || fail "no line for the destroyed window: $(tail -3 "$work/first.err")"
    fi
    locks_free || fail "the lock is still held"
    echo "$quit ended the program waiting for its box in $ms ms with 0; the lock was let go" ;;

  box-alone)
    start_box_refused
    # A second copy's request meanwhile (SIGUSR1) is answered for the game's window, which is
    # on the screen: before the wait for the box is over.
    kill -USR1 $pid
    wait_for 30 grep -qE "^(raised|kept-behind|no-window) 1\$" "$SHOOTER_LOCK_DIR"/*.lock ||
      fail "no answer to the request to come to the front: $(cat "$SHOOTER_LOCK_DIR"/*.lock)"
    grep -q "^box:" "$work/first.err" && fail "the request was answered only after the wait"
    grep -qE "^(raised|kept-behind) 1\$" "$SHOOTER_LOCK_DIR"/*.lock ||
      fail "the answer is not for the game's window: $(cat "$SHOOTER_LOCK_DIR"/*.lock)"
    line="box: the window manager never showed the message box (still not on the screen 10 s after the game asked for it); later messages go to stderr alone"
    wait_for 120 grep -qxF "$line" "$work/first.err" ||
      fail "no line about the box: $(grep -v '^\[' "$work/first.err")"
    asked=$(refused "$box")
    [ "$asked" -gt 1 ] || fail "the program asked for its box only once"
    # The rest of the pictures' lines follow, with no other box asked for.
    wait_for 60 sh -c "[ \$(grep -c 'BMPファイルを読み込めません' '$work/first.err') -ge 101 ]" ||
      fail "the rest of the messages did not come on stderr"
    [ "$(grep -c "^refused to map" "$work/wm")" -eq "$asked" ] ||
      fail "another window was asked for: $(grep "^refused to map" "$work/wm" | sort | uniq -c)"
    kill -0 $pid 2>/dev/null || fail "the program ended: $(tail -3 "$work/first.err")"
    end_by_term $pid
    locks_free || fail "the lock is still held"
    echo "left alone, the program asked $asked times for its box, wrote its line and went on" ;;

  fluxbox)
    # Fluxbox with the settings it writes at its first run (its toolbar with the clock and the
    # tray), the wallpaper setter alone quieted. Three starts: the race goes either way.
    fluxbox_home
    # Where none of the three met fluxbox half started (the game's window kept from it,
    # override-redirect, the case that left the keys on the root), a fourth start holds fluxbox
    # there until the game's window is up: a busy machine may never meet it by chance.
    kept=0
    for run in 1 2 3 4; do
      [ $run -le 3 ] || [ $kept -eq 0 ] || break
      # A new server each time: nothing left on its root from the last fluxbox.
      [ $run -eq 1 ] || { stop_xvfb; start_xvfb 1024x768; }
      [ $run -le 3 ] || hold_fluxbox
      start_fluxbox
      if [ $run -gt 3 ]; then
        wait_for 60 "$probe" managed || fail "fluxbox did not start: $(cat "$work/wm")"
      fi
      start_game
      [ $run -le 3 ] || release_fluxbox
      wait_for 60 manager_named_itself || fail "fluxbox did not start: $(cat "$work/wm")"
      # A window kept from fluxbox is one it never names active.
      named=named
      if xwininfo -id "$win" -stats | grep -q "Override Redirect State: yes"; then
        named=""
        kept=$((kept + 1))
      fi
      keys_reach_the_game "$win" $pid "$named"
      end_wm_in_order fluxbox
      if [ -n "$named" ]; then
        echo "run $run: with fluxbox started beside it, the game had the keys and was active"
      else
        echo "run $run: with fluxbox started beside it, the game had the keys (its window kept)"
      fi
    done
    [ $kept -gt 0 ] || fail "the game's window was not kept from fluxbox held in its start" ;;

  killed)
    # The window manager given ($signal) runs, the game's window is managed and has the keys;
    # the pointer goes to the screen's corner, off shooter_wide's window (not under twm); then
    # the window manager is killed. The keys come back to the game's window (its watch starts at
    # the crash and takes them within about 3 s), shooter_std plays on, and Esc ends it.
    start_manager "$signal"
    start_game
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    # Managed: framed, or (metacity and mutter frame no window without borders, as shooter_std's
    # full-screen one) given its WM_STATE.
    framed() { ! xwininfo -tree -id "$win" | grep -q "Parent window id: $root"; }
    managed() { framed || xprop -id "$win" WM_STATE | grep -q 'window state'; }
    wait_for 60 managed || fail "$signal did not manage the game's window"
    wait_for 60 sh -c "[ \"\$(xdotool getwindowfocus)\" = $((win)) ]" ||
      fail "the game's window never had the keys under $signal"
    # The watch over the keys that the window's show started (3 s) is over: the game drew on for
    # over 4 s since (a change of the screen later than 4 s after, and 20 at least).
    draws_on_4s "$(date +%s%3N)" "under $signal"
    # The pointer goes off the window, where a click would give it the keys; not under twm,
    # whose focus follows the pointer: there the player would give the keys away so.
    [ "$signal" = twm ] || xdotool mousemove 2 2
    kill -KILL $wm
    wait $wm 2>/dev/null
    start=$(date +%s%N)
    wait_for 60 sh -c "[ \"\$(xdotool getwindowfocus 2>/dev/null)\" = $((win)) ]" ||
      fail "the keys did not come back to the game's window after $signal's crash"
    if [ "$signal" != twm ] && [ "$(basename "$bin")" = shooter_wide ]; then
      # The pointer was off the window: it was not what gave the window the keys.
      xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        END {exit !(x > 2 || y > 2)}' || fail "the pointer at (2, 2) is on the game's window"
    fi
    ms=$((($(date +%s%N) - start) / 1000000))
    keys_reach_the_game "$win" $pid ""
    echo "after $signal's crash the keys came back to the game's window within $ms ms" ;;

  killed-elsewhere)
    # As killed, but another window (xmessage) has the keys when the window manager is killed:
    # the game, which did not have them, leaves them alone; it draws on for over 4 s after the
    # crash (its watch would last 3 s) without the focus. The game has no pass between the
    # other window's taking of the keys and the crash (stopped by SIGSTOP meanwhile, as a busy
    # machine may leave it): it reads both at once, and its connection sent nothing between
    # them. SIGTERM ends it with 0. What the test saw is written where it fails.
    "$signal" >"$work/wm" 2>&1 & wm=$!
    pids="$pids $wm"
    wait_for 60 manager_named_itself || fail "$signal did not start: $(cat "$work/wm")"
    start_game
    wait_for 60 sh -c "[ \"\$(xdotool getwindowfocus)\" = $((win)) ]" ||
      fail "the game's window never had the keys under $signal"
    # The watch over the keys that the window's show started (3 s) is over, as in killed.
    draws_on_4s "$(date +%s%3N)" "under $signal"
    saw() {
      echo "focus $(xdotool getwindowfocus 2>&1 | tr '\n' ' ')(game $((win)), other" \
        "$((other))); $(xprop -root _NET_ACTIVE_WINDOW 2>&1); windows made:" \
        "$(xwininfo -root -children 2>&1 | grep -E '^ +0x' | tr -s ' ' | tr '\n' ';')"
    }
    other=0
    kill -STOP $pid
    xmessage -geometry 200x60+0+0 -title other "another window" >/dev/null 2>&1 & pids="$pids $!"
    other=$(find_window other 60) || { kill -CONT $pid; fail "xmessage did not appear"; }
    to_other() { xdotool windowactivate "$other"; [ "$(xdotool getwindowfocus)" = $((other)) ]; }
    wait_for 60 to_other || { kill -CONT $pid; fail "xmessage never got the keys: $(saw)"; }
    before=$(saw)
    kill -KILL $wm
    wait $wm 2>/dev/null
    kill -CONT $pid
    draws_on_4s "$(date +%s%3N)" "after the crash"
    [ "$(xdotool getwindowfocus 2>/dev/null)" != "$((win))" ] ||
      fail "the game took the keys that another window had before $signal's crash; before the\
 crash: $before; after: $(saw)"
    end_by_term $pid
    echo "after $signal's crash the game left alone the keys another window had"
    echo "before the crash: $before; after: $(saw)" ;;

  framing-ended)
    # A window manager that frames the game's window without a save-set ends while the game
    # plays: the server destroys the window with the frame, and stays. The game ends within a
    # few seconds (not after a long wait for a display's end that is not coming), exit 0, with
    # a line that says so, and its lock is free.
    owner=""
    [ "$signal" = unowned ] && owner=unowned
    "$probe" framing-wm $owner >"$work/wm" 2>&1 & wm=$!
    pids="$pids $wm"
    wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start"
    start_game
    wait_for 60 grep -q "^framed $win " "$work/wm" || fail "the game's window was not framed"
    start=$(date +%s%N)
    end_wm_in_order "the window manager"
    # The game ends, and is never seen waiting for the display's end (in poll, up to 30 s, as
    # it does under XWayland: see xvfb_lib.sh).
    wait_for 120 gone_or_waits_for_display_end $pid ||
      fail "the game neither ended nor waited: $(cat "$work/game.err")"
    waits_for_display_end $pid && fail "the game waits for the display's end, which is not coming"
    wait_exit $pid 60
    code=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    [ $code -ne 124 ] || fail "the game still runs a minute after its window went with the manager"
    [ $code -eq 0 ] || fail "the game ended with $code: $(cat "$work/game.err")"
    line="$(basename "$bin"): its window manager ended and took the game's window with it; the game ends"
    [ "$(cat "$work/game.err")" = "$line" ] || fail "not the one line: $(cat "$work/game.err")"
    locks_free || fail "the lock is still held"
    echo "the window gone with its manager, the game ended in $ms ms with 0 and its line" ;;

  ended | ended-pointer-off)
    # The game under the window manager given ($signal): twm and fluxbox, which cannot make a
    # window full screen, have shooter_std's window kept from them; the others manage it. The
    # game has the keys and plays; with ended-pointer-off the pointer then goes off its window
    # (shooter_wide). The manager ends in order, and the keys come back to the game's window.
    if [ "$signal" = fluxbox ]; then
      fluxbox_home
      hold_fluxbox
    fi
    start_manager "$signal"
    wait_for 60 "$probe" managed || fail "$signal did not start: $(cat "$work/wm")"
    start_game
    case "$signal" in
      twm | fluxbox)
        xwininfo -id "$win" -stats | grep -q "Override Redirect State: yes" ||
          fail "the game's window was not kept from $signal" ;;
      *)
        wait_for 60 sh -c "xprop -id $win WM_STATE | grep -q 'window state'" ||
          fail "$signal did not manage the game's window" ;;
    esac
    if [ "$signal" = fluxbox ]; then
      release_fluxbox
      wait_for 60 manager_named_itself || fail "fluxbox did not start: $(cat "$work/wm")"
    fi
    wait_for 60 game_has_keys ||
      fail "the game's window never had the keys under $signal: the focus is on $(focus_now)"
    wait_for 60 screen_moves || fail "the game does not play under $signal"
    if [ "$case" = ended-pointer-off ]; then
      xdotool mousemove 2 2
      xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        END {exit !(x > 2 || y > 2)}' || fail "the pointer at (2, 2) is on the game's window"
    fi
    end_wm_in_order "$signal"
    start=$(date +%s%N)
    wait_for 60 game_has_keys ||
      fail "the keys did not come back to the game's window after $signal ended:" \
        "the focus is on $(focus_now)"
    ms=$((($(date +%s%N) - start) / 1000000))
    keys_reach_the_game "$win" $pid ""
    echo "after $signal ended in order the keys came back to the game's window within $ms ms" ;;

  through-root)
    # The game under the window manager given ($signal: twm or openbox) has the keys. The
    # player moves them to the desktop first, then to their own window (xmessage): under twm,
    # whose focus follows the pointer, by moving the pointer over the bare desktop (the keys go
    # to PointerRoot), then onto the xmessage; under openbox by clicking the desktop's
    # background (openbox puts the keys on its own window), then the xmessage. The manager ends
    # in order: the game, whose window was not the last to have the keys, leaves them where
    # they are while it runs on for over 4 s after (its watch would take them within 3 s).
    game_beside_the_users_window +800+680
    # Under openbox the new window takes the keys: the player gives them back to the game.
    [ "$signal" = openbox ] && xdotool mousemove $(point_in "$win" 0.5 0.5) click 1
    wait_for 60 game_has_keys || fail "the game's window did not get the keys back"
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    # A spot of the bare desktop: the pointer there is over no window.
    spot=""
    for at in "1015 5" "5 760" "1015 400" "5 5"; do
      xdotool mousemove $at
      if xdotool getmouselocation --shell | grep -qx "WINDOW=$((root))"; then spot=$at; break; fi
    done
    [ -n "$spot" ] || fail "no spot of the bare desktop was found"
    [ "$signal" = openbox ] && xdotool click 1
    off_game() { ! game_has_keys; }
    wait_for 60 off_game || fail "the keys did not leave the game for the desktop"
    through=$(focus_now)
    case "$signal" in
      twm) [ "$through" = PointerRoot ] || fail "twm put the keys on $through, not PointerRoot" ;;
      openbox) [ "$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')" = "$through" ] ||
        fail "openbox put the keys on $through, not its own window" ;;
    esac
    xdotool mousemove $(point_in "$other" 0.5 0.5)
    [ "$signal" = openbox ] && xdotool click 1
    to_other() { [ "$(xdotool getwindowfocus)" = $((other)) ]; }
    wait_for 60 to_other || fail "xmessage never got the keys: the focus is on $(focus_now)"
    end_wm_in_order "$signal"
    from=$(date +%s%3N)
    wait_for 120 woke_4s_after $pid "$from" || fail "the game did not run on for 4 s"
    game_has_keys && fail "the game took the keys after $signal ended, though they had gone" \
      "from it through the desktop ($through) to the user's window"
    end_by_term $pid
    echo "after $signal ended the game left the keys it had lost through $through to the user's window" ;;

  overlap)
    # Shooter_std under the window manager given ($signal) with the user's window (xmessage)
    # over a corner of the screen. The player clicks the xmessage, then the game: the game has
    # the keys. The manager ends in order; the user's window still lies above the game. The
    # keys come back to the game, which plays on, and Esc ends it.
    game_beside_the_users_window +900+700
    xdotool mousemove $(point_in "$other" 0.5 0.5) click 1
    to_other() { [ "$(xdotool getwindowfocus)" = $((other)) ]; }
    wait_for 60 to_other || fail "xmessage never got the keys: the focus is on $(focus_now)"
    xdotool mousemove 400 300 click 1
    wait_for 60 game_has_keys || fail "a click did not give the game the keys"
    end_wm_in_order "$signal"
    # The root's children, top first (xwininfo lists them so): the user's window must lie
    # above the game's, as after these managers' ends it does, or the case shows nothing.
    stacking_seen=$(xwininfo -root -children | grep -E '^ +0x' | tr -s ' ' | tr '\n' ';')
    printf '%s\n' "$stacking_seen" | tr ';' '\n' | awk -v game="$(printf 0x%x $((win)))" \
      -v user="$(printf 0x%x $((other)))" '$1 == game {g = NR} $1 == user {u = NR}
      END {exit !(g && u && u < g)}' ||
      fail "the user's window is not above the game's after $signal ended: $stacking_seen"
    wait_for 60 game_has_keys ||
      fail "the keys did not come back to the game after $signal ended: the focus is on" \
        "$(focus_now); the root's children: $stacking_seen"
    keys_reach_the_game "$win" $pid ""
    echo "after $signal ended the keys came back to shooter_std under the user's window;" \
      "the root's children (top first): $stacking_seen" ;;

  user-window)
    # The user's window has the keys as a window manager starts: the game does not take them.
    [ "$signal" = fluxbox ] && fluxbox_home
    start_game
    wait_for 60 game_has_keys || fail "the game's window never had the keys"
    xmessage -geometry 100x60+0+0 -title user "the user's window" >/dev/null 2>&1 &
    pids="$pids $!"
    other=$(find_window user 60) || fail "xmessage did not appear"
    xdotool mousemove $(point_in "$other" 0.5 0.5)
    to_other() { xdotool windowfocus "$other"; [ "$(xdotool getwindowfocus)" = $((other)) ]; }
    wait_for 60 to_other || fail "xmessage never got the keys"
    if [ "$signal" = - ]; then
      "$probe" full-screen-requests >"$work/requests" & pids="$pids $!"
      wait_for 30 grep -q watching "$work/requests" || fail "the full-screen watch did not start"
      "$probe" nobody-wm full-screen >"$work/wm" 2>&1 & pids="$pids $!"
      wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start: $(cat "$work/wm")"
      grep -qx "adopted $win" "$work/wm" || fail "the game's window was not adopted: $(cat "$work/wm")"
      own=$(sed -n 's/^keys on its own window //p' "$work/wm")
      [ -n "$own" ] || fail "the keys were not put on the window manager's window"
      from=$(date +%s%3N)
      wait_for 120 woke_4s_after $pid "$from" || fail "the game did not run on for 4 s"
      [ "$(xdotool getwindowfocus)" = $((own)) ] ||
        fail "the keys left the window manager's window for $(xdotool getwindowfocus) (game $((win)))"
      asked() { grep -q "^window $(printf 0x%x $((win))) asks to enter full screen" "$work/requests"; }
      if [ "$(basename "$bin")" = shooter_std ]; then
        # Full screen is asked for once the game's window has the keys, not before.
        asked && fail "shooter_std asked for full screen while the user's window had the keys last"
        xdotool windowfocus "$win"
        wait_for 60 asked || fail "shooter_std did not ask for full screen once it had the keys"
      fi
      end_by_term $pid
      echo "the keys taken from the user's window by a starting manager stayed away from the game"
    else
      # A manager that carries out full screen ($signal) starts and adopts both windows, leaving
      # the keys with the user's window: shooter_std, made to cover the screen with no manager,
      # is made full screen only once the player gives it the keys (a click on it).
      start_manager "$signal"
      wait_for 60 manager_named_itself || fail "$signal did not start: $(cat "$work/wm")"
      managed() { xprop -id "$win" WM_STATE | grep -q 'window state'; }
      wait_for 60 managed || fail "$signal did not adopt the game's window"
      from=$(date +%s%3N)
      wait_for 120 woke_4s_after $pid "$from" || fail "the game did not run on for 4 s"
      [ "$(xdotool getwindowfocus)" = $((other)) ] ||
        fail "the keys left the user's window for $(xdotool getwindowfocus) (game $((win)))"
      if [ "$(basename "$bin")" = shooter_std ]; then
        full_screen() { xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
        full_screen && fail "the game's window was made full screen while the user's had the keys"
      fi
      xdotool mousemove $(point_in "$win" 0.5 0.5) click 1
      if [ "$(basename "$bin")" = shooter_std ]; then
        wait_for 60 full_screen || fail "the game's window was not made full screen once active"
        covers() {
          xwininfo -id "$win" | awk '/Absolute upper-left [XY]:|Width:|Height:/ {g = g $NF " "}
            END {exit g != "0 0 1024 768 "}'
        }
        wait_for 60 covers || fail "the game does not cover the screen: $(xwininfo -id "$win")"
      fi
      keys_reach_the_game "$win" $pid named
      echo "under $signal the user's window kept the keys; a click gave them to the game"
    fi ;;

  framing-ended-xwayland)
    # A window manager that frames the game's window without a save-set ends, on a server that
    # says it is XWayland by its extension alone: the game waits for the display's end, as under
    # XWayland, whose compositor ends it a moment after its window manager. Xvfb then ends.
    "$probe" framing-wm >"$work/wm" 2>&1 & wm=$!
    pids="$pids $wm"
    wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start"
    # Put before the sanitizers' runtime, in a sanitizer build.
    export LD_PRELOAD="$signal" XWAYLAND_ASKED="$work/asked"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
    start_game
    unset LD_PRELOAD XWAYLAND_ASKED
    grep -q XWAYLAND "$work/asked" 2>/dev/null || fail "the game never asked for XWAYLAND"
    wait_for 60 grep -q "^framed $win " "$work/wm" || fail "the game's window was not framed"
    end_wm_in_order "the window manager"
    wait_for 120 gone_or_waits_for_display_end $pid ||
      fail "the game neither ended nor waited: $(cat "$work/game.err")"
    waits_for_display_end $pid ||
      fail "the game did not wait for the display's end: $(cat "$work/game.err")"
    [ -s "$work/game.err" ] && fail "the game wrote while it waited: $(cat "$work/game.err")"
    display=$DISPLAY
    stop_xvfb
    wait_exit $pid 60
    code=$?
    [ $code -ne 124 ] || fail "the game still runs a minute after the display's end"
    line="$(basename "$bin"): the X display \"$display\" went away"
    line+=" (its server ended or the connection broke)"
    ended_with_the_line $code "$work/game.err" 0 "$line" "the display's end"
    locks_free || fail "the lock is still held"
    echo "the window gone with its manager on a server with the XWAYLAND extension, the game" \
      "waited for the display's end and ended with its line" ;;

  full-screen-adopted)
    # shooter_std made full screen by hand with no window manager; openbox starts once the game
    # draws and adopts the window: the game asks it for full screen, and the window ends up
    # covering the screen, unframed, as under openbox started first; Esc ends the game.
    start_game
    openbox >"$work/openbox" 2>&1 & pids="$pids $!"
    wait_for 60 sh -c "xprop -root _NET_CLIENT_LIST | grep -q '$win'" ||
      fail "openbox did not adopt the window"
    covers() {
      xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
        xwininfo -id "$win" | grep -q -- "-geometry 1024x768+0+0\$"
    }
    wait_for 30 covers || fail "the window does not cover the screen: $(xprop -id "$win" \
      _NET_WM_STATE) $(xwininfo -id "$win" | grep -- -geometry)"
    keys_reach_the_game "$win" $pid named
    echo "adopted by openbox, the window was made full screen" ;;

  *) fail "unknown case $case" ;;
esac

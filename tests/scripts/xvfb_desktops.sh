#!/usr/bin/env bash
# The game under a desktop's window manager, as its user meets it: xfwm4 (Xfce), metacity (GNOME
# Flashback), mutter in X11 mode (GNOME on Xorg) or i3, each with the settings of its first run
# (an empty home of the test's, the manager on a session bus of its own where it needs one: see
# start_manager). In one run:
#  the start: the manager first, then the game; its window has the keys and the picture is drawn
#    (shooter_std full screen: it covers the screen), and the game plays. The time from the
#    game's start to each is printed;
#  another window: xmessage takes the keys (shooter_std stands still: it is paused; under i3
#    the game's workspace is left for another, where its window is not shown), then the game's
#    window is made active again: it has the keys, shooter_std is full screen again and plays;
#  a second copy: it ends with 0 and says that the first copy's window was brought to the front,
#    and the first keeps the keys;
#  Esc ends the game with 0, with nothing on stderr.
# The manager's orderly end and its SIGKILL are the ended and killed cases of xvfb_wm_start.sh.
# Arguments: program, screen_probe, window manager.
set -u
bin="$1"
probe="$2"
manager="$3"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_manager "$manager"
need_tools xmessage
[ "$manager" != i3 ] || need_tools i3-msg
prepare_manager_test

fail() { echo "$manager: $*"; exit 1; }

std=""
[ "$(basename "$bin")" = shooter_std ] && std=yes

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

# Whether the game's window covers the screen, full screen in the manager's eyes.
covers() {
  xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
    xwininfo -id "$win" | awk '/Absolute upper-left [XY]:|Width:|Height:/ {g = g $NF " "}
      END {exit g != "0 0 1024 768 "}'
}

# Whether the window of the given id has the keys.
has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Makes the window of the given id active, as the user does by a click on it or by the desktop's
# list of windows (a _NET_ACTIVE_WINDOW request from a pager), until it has the keys. Under i3
# by its own command to focus that window, which goes to the window's workspace first (see
# away_from_the_game).
activate() {
  if [ "$manager" = i3 ]; then
    i3-msg -q "[id=$(($1))] focus" >/dev/null
  else
    xdotool windowactivate "$1" 2>/dev/null
  fi
  has_keys "$1"
}

# Another window (xmessage) takes the keys; leaves its id in $other.
# I3 gives a window opened on the workspace of a full-screen one no room (its own rule, not the
# game's to change): xmessage opened beside the full-screen shooter_std ended at once with an X
# error. Its user runs another program on another workspace instead; so does the test, and goes
# back to the game's workspace to give it the keys again.
away_from_the_game() {
  [ "$manager" = i3 ] && { i3-msg -q workspace 2 >/dev/null || fail "i3 did not go to workspace 2"; }
  xmessage -geometry 300x100+100+100 -title other "another window" >"$work/xmessage" 2>&1 &
  pids="$pids $!"
  other=$(find_window other 60) || fail "xmessage did not appear: $(cat "$work/xmessage")"
  wait_for 60 activate "$other" || fail "xmessage never got the keys: the focus is on $(focus_now)"
}

# The start.
start_manager "$manager"
started=$(date +%s%N)
start_game
wait_for 60 game_has_keys || fail "the game's window never had the keys: the focus is on $(focus_now)"
keys_ms=$(ms_since "$started")
if [ -n "$std" ]; then
  wait_for 60 covers || fail "shooter_std does not cover the screen: $(xwininfo -id "$win" |
    grep -- -geometry) $(xprop -id "$win" _NET_WM_STATE)"
fi
shown_ms=$(ms_since "$started")
wait_for 60 screen_moves || fail "the game does not play"
echo "the game's window had the keys $keys_ms ms after its start, the picture${std:+ covered the\
 screen} $shown_ms ms after"

# Another window takes the keys, then the game's window is made active again.
away_from_the_game
if [ "$manager" = i3 ]; then
  # The game's workspace is hidden, its window unmapped: nothing of it is on the screen to
  # stand still, and the bar's clock moves.
  xwininfo -id "$win" | grep -q "Map State: IsViewable" &&
    fail "the game's window is still on the screen on another workspace"
elif [ -n "$std" ]; then
  wait_for 60 stands_still "$probe" "$work/still.ppm" ||
    fail "shooter_std plays on while another window has the keys"
fi
wait_for 60 activate "$win" || fail "the game's window did not get the keys back: the focus is on\
 $(focus_now)"
if [ -n "$std" ]; then
  wait_for 60 covers || fail "shooter_std is not full screen again: $(xwininfo -id "$win" |
    grep -- -geometry) $(xprop -id "$win" _NET_WM_STATE)"
fi
wait_for 60 screen_moves || fail "the game does not play again"
still="${std:+ (shooter_std stood still)}"
[ "$manager" = i3 ] && still=" (on another workspace)"
echo "another window took the keys$still and gave them back; the game plays${std:+ full screen}"

# A second copy.
"$bin" 2>"$work/second.err" & second=$!
pids="$pids $second"
wait_exit $second 60
code=$?
[ $code -eq 0 ] || fail "the second copy ended with $code: $(cat "$work/second.err")"
brought="Stellar Vanguard is already running: its window was brought to the front, and this copy ends"
[ "$(cat "$work/second.err")" = "$brought" ] ||
  fail "the second copy says: $(cat "$work/second.err")"
game_has_keys || fail "the first copy lost the keys to $(focus_now) after the second"
[ -z "$std" ] || covers || fail "shooter_std is no longer full screen after the second copy"
wait_for 60 screen_moves || fail "the first copy does not play after the second"
echo "a second copy said the first copy's window was brought to the front; it kept the keys"

# Esc.
keys_reach_the_game "$win" "$pid" ""
echo "Esc ended the game with 0"

#!/usr/bin/env bash
# Who has the keyboard, on a virtual X display without a window manager (but in the scenarios
# that start one), where nobody but the game gives it to the game's window. No step here gives
# the focus to the game from outside.
# One scenario a run, on an X server, a lock folder and copies of the game of its own, so that
# the scenarios run side by side; a scenario that needs a game already running with the focus
# starts one itself (shooter_std from a folder with one picture missing, its box answered):
#  after-box-wide, after-box-std: with one picture missing, once the error box is answered
#    (Enter for shooter_wide, a click on OK for shooter_std), the game's window has the focus
#    and takes keys (Esc ends it with 0); shooter_std plays on (its picture moves);
#  back-on-a-click: another window (xmessage) takes the focus: shooter_std stops; that window
#    goes, the focus falls to the root and the game, once it has drawn again where xmessage
#    was, stays stopped; a click on the game gives it the focus back and it plays on;
#  second-copy: a second copy on the same display ends with 0, saying the first copy's window
#    came to the front, and the first has the focus (taken back from xmessage);
#  minimised-under-openbox: under openbox, with the first copy (shooter_wide) minimised, a
#    second copy ends with 0 saying the first copy's window came to the front, and it did: it
#    is mapped, the active window and has the focus;
#  second-copy-under-xfwm4: under xfwm4 (Xfce's window manager, with the settings of its first
#    run), which names the active window in two items (the window, then None), the first copy
#    (shooter_wide) is active, then xmessage in front of it: a second copy ends with 0 saying
#    the first copy's window came to the front, and it did: it is the active window and has
#    the focus;
#  second-copy-xwayland: under weston with XWayland, another X window (xmessage) in front of
#    the first copy: the second copy ends with 0 and says what became of the first copy's
#    window, and what it says is true (brought to the front: it is the active window; the
#    desktop kept another window in front: it is not, and stays so),
#    and the game draws on while it answers (its picture moves until the answer is written);
#  never-mapped-again: under a window manager that maps the first copy (shooter_wide) once but,
#    once it is minimised, never again: a second copy ends with 0 saying the first has no window
#    to bring to the front (the first copy asked for its window back, and was refused), and the
#    first copy goes on (SIGTERM ends it with 0);
#  box-closed-while-minimised: under that window manager, the game minimised while its error
#    box is up: once the box is answered the game asks for its window back and, refused, goes
#    on (SIGTERM ends it with 0);
#  second-copy-wayland: on weston without X, the first copy (shooter_wide) with the keyboard
#    (Enter reached it): a second copy says its window was brought to the front; then with
#    weston-flower in front holding the keyboard: the second copy says the desktop kept another
#    window in front, and so it did (weston-flower kept the keyboard throughout);
#  pointer-root-after-raise-wide, pointer-root-after-raise-std: under twm, whose focus follows
#    the pointer (set so that it gives no window the focus itself: see start_twm), the first
#    copy behind xmessage, which has the focus under the pointer (the paused shooter_std
#    stands still); a second copy brings the first to the front, and the moment the first
#    copy's window takes the focus it is left to PointerRoot, as twm leaves it when it reads
#    the pointer's crossing a moment later: with the pointer on the game's window, the second
#    copy still says the window was brought to the front, the window has the focus,
#    shooter_std plays on, and Esc ends the game;
#  pointer-root-after-box-wide, pointer-root-after-box-std: under that twm, with one picture
#    missing, the error box answered by a click: the moment the game's window takes the focus
#    back it is left to PointerRoot; the window has the focus again, shooter_std plays on, and
#    Esc ends the game;
#  pointer-elsewhere-after-raise-background, pointer-elsewhere-after-raise-unmanaged: as in
#    pointer-root-after-raise-wide, but in the moment the focus is left to PointerRoot the
#    pointer moves off the game's window, onto the desktop's background or onto a window twm
#    does not manage (an override-redirect xmessage): the game does not take the focus back in
#    the 6 s after (its watch lasts 3 s), an Esc does not reach it, and a Return reaches
#    xmessage;
#  pointer-on-input-only-after-raise-std: as in pointer-root-after-raise-std, but in the moment
#    the focus is left to PointerRoot an InputOnly override-redirect window goes up over the
#    bottom edge of the full-screen game, and the pointer onto it (the probe checks that it is
#    the root's child under the pointer): the game takes the focus back, the second copy says
#    brought to the front, shooter_std plays on, and Esc ends the game;
#  other-display-and-headless: while shooter_std runs, a copy on another display and a
#    headless one start beside it;
#  over-a-hundred-boxes: shooter_std copied into a folder with only the background picture
#    that the opening demo scrolls shows a box for every other picture and for each sound
#    (over 100, each also written to stderr): answered one after another by keys and clicks,
#    some at once, some after a pause, the game ends up playing with the focus (the background
#    moves on the screen, and stands still while another window has the focus), and no X error
#    was met.
# Arguments: scenario, shooter_wide, shooter_std, screen_probe.
set -u
scenario="$1"
wide="$2"
std="$3"
probe="$4"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools xmessage
unset CI  # the boxes must show
work=$(mktemp -d)
pids=""
cleanup() {
  local p
  stop_xfwm4
  for p in $pids; do kill "$p" 2>/dev/null; done
  stop_weston
  stop_xvfb
  rm -rf "$SHOOTER_LOCK_DIR" "$work"
}
trap cleanup EXIT
start_xvfb 1024x768

# Names the scenario and what failed.
fail() {
  echo "$scenario: $1"
  exit 1
}

# The window that has the keyboard focus, as a decimal id (empty when none).
focus() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [ "$(focus)" = "$(($1))" ]; }

no_window() { [ -z "$(window_named "$1")" ]; }

# Whether it stands still for two seconds: the game has stopped (once the focus is gone it may
# take a loaded machine a moment to see that, so this is waited for).
screen_still() { "$probe" save "$work/a.ppm" && sleep 2 && "$probe" same "$work/a.ppm"; }

# Whether the lock file of the given display key holds the given pid: the copy has taken its
# lock, and its signal handlers (installed before that) are in place.
holds_lock() {
  [ "$(head -n 1 "$SHOOTER_LOCK_DIR/Stellar_Vanguard_GvMutex.$1.lock" 2>/dev/null)" = "$2" ]
}

# Answers the error box in one of four ways, with no focus given from outside.
answer_box() {
  case "$2" in
    click)
      # The OK button: in the middle of the box, its centre 30 pixels above the bottom edge.
      xdotool mousemove $(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
        END {printf "%d %d\n", x + w / 2, y + h - 30}') click 1 ;;
    *) xdotool key "$2" ;;
  esac
}

# xmessage takes the keyboard focus (its process id in $xm).
other_window() {
  xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & xm=$!
  pids="$pids $xm"
  local win
  win=$(find_window xmessage 30) || fail "xmessage did not appear"
  xdotool windowfocus --sync "$win"
}

# The window the window manager names as the active one, as a decimal id (empty when none): the
# property's first item, whatever follows it (xfwm4 writes a second one).
active_window() {
  xprop -root _NET_ACTIVE_WINDOW 2>/dev/null |
    awk '/window id #/ {sub(/,.*/, ""); printf "%d\n", $NF}'
}
is_active() { [ "$(active_window)" = "$(($1))" ]; }
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
map_state_is() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: $2"; }

# Reads the screen (or the picture of the given window) from now on, a line for every change
# (screen_probe changes) in $work/changes; stop_watching stops it.
watch_screen() {
  "$probe" changes ${1:-} >"$work/changes" & watcher=$!
  pids="$pids $watcher"
  wait_for 30 grep -q watching "$work/changes" || fail "the screen cannot be watched"
}
stop_watching() { kill "$watcher" 2>/dev/null; wait "$watcher" 2>/dev/null; }
now_ms() { date +%s%3N; }

# "LONGEST COUNT": the longest time in ms the screen stood still between the first change
# after FROM and TO (both in ms of the clock; a still time that lasts past TO counts whole, up
# to the next change or to TO), and how many changes came in that time.
longest_still() {
  awk -v from="$1" -v to="$2" '/^[0-9]+$/ && $1 >= from {
      if (prev) { g = $1 - prev; if (g > max) max = g; n++ }
      prev = $1; if ($1 >= to) { done = 1; exit } }
    END { if (!done && prev && to - prev > max) max = to - prev; printf "%d %d\n", max, n }' \
    "$work/changes"
}

not() { ! "$@"; }

# twm, whose focus follows the pointer, set to give no window the focus itself (NoTitleFocus):
# where the pointer leaves its windows (for the background, or a window it does not manage) it
# leaves the focus at PointerRoot, where the keys go to the window under the pointer, and where
# it enters one it leaves it there, as a window manager that sets no active window does. By
# default twm gives the focus to each window the pointer enters: reading the crossing that a
# raise or a box's end made, it gave the focus back to the game's window itself, before or
# after the game's own taking as the load had it (with the game's taking back taken out, the
# raise and box cases of shooter_wide passed 3 and 2 of 6). So set, nothing but the game gives
# the focus to the game's window.
start_twm() {
  need_tools twm
  # Its own settings (those twm reads where the user has none: its fonts, menus and colours),
  # and that one.
  { cat /etc/X11/twm/system.twmrc && echo NoTitleFocus; } >"$work/twmrc" ||
    fail "twm's own settings were not found"
  twm -f "$work/twmrc" >/dev/null 2>&1 & pids="$pids $!"
  wait_for 30 "$probe" managed || fail "twm did not start"
}

# xfwm4 with the settings it has at its first run: in a home of the test's own, reading them
# from xfconf over a session bus of its own (dbus-run-session), without which it does not start.
# Its session's pid in $xfwm4_session.
xfwm4_session=""
start_xfwm4() {
  need_tools xfwm4 dbus-run-session
  mkdir -p "$work/home"
  HOME="$work/home" dbus-run-session -- xfwm4 >"$work/xfwm4" 2>&1 & xfwm4_session=$!
  wait_for 60 window_manager_runs || fail "xfwm4 did not start: $(tail -5 "$work/xfwm4")"
}

# Ends xfwm4 and its session bus, which then ends the services it started (xfconf's): SIGTERM to
# the session's children (the bus and xfwm4), after which dbus-run-session ends too. A
# dbus-run-session killed itself would leave its bus running.
stop_xfwm4() {
  [ -n "$xfwm4_session" ] || return 0
  pkill -TERM -P "$xfwm4_session"
  wait "$xfwm4_session" 2>/dev/null
  xfwm4_session=""
}

# Leaves the focus to PointerRoot the moment the game's window ($win) takes it, once, as twm does
# on reading a crossing of the pointer that the window's raise, or a box's end, made (SDL says
# nothing of such a focus to the game). Given X Y MS, moves the pointer to (X, Y) in the same
# moment and watches MS ms whether the window takes the focus back; given L T W H as well, puts
# up an InputOnly window there under the pointer first (see screen_probe). Its lines in
# $work/to-pointer-root.
focus_to_pointer_root_once() {
  "$probe" focus-to-pointer-root "$win" "$@" >"$work/to-pointer-root" 2>&1 & pids="$pids $!"
  wait_for 30 grep -q watching "$work/to-pointer-root" || fail "the focus cannot be watched"
}
left_to_pointer_root() { grep -q "pointer root after" "$work/to-pointer-root"; }
watched_after_pointer_root() { grep -qE "taken back|kept away" "$work/to-pointer-root"; }

# Under twm, the first copy of the given program behind xmessage, which has the focus under the
# pointer (twm gives it none: it takes it, as a click on it would give it; the paused
# shooter_std stands still). Sets first and win.
first_behind_xmessage() {
  start_twm
  xdotool mousemove 600 400
  "$1" 2>"$work/first.err" & first=$!
  pids="$pids $first"
  win=$(find_window "Stellar Vanguard" 90) || fail "the first copy shows no window"
  wait_for 30 map_state_is "$win" IsViewable || fail "the first copy's window was not mapped"
  xmessage -geometry 300x100+100+100 "another program" >/dev/null 2>&1 & xm=$!
  pids="$pids $xm"
  xmw=$(find_window xmessage 30) || fail "xmessage did not appear"
  xdotool mousemove 250 150
  sleep 1
  has_focus "$xmw" && fail "twm gave xmessage the focus on the pointer's crossing"
  xdotool windowfocus --sync "$xmw"
  if [ "$1" = "$std" ]; then
    wait_for 30 screen_still || fail "shooter_std plays on while xmessage has the focus"
  fi
}

# What a second copy says when the first copy's window came to the front.
brought="Stellar Vanguard is already running: its window was brought to the front, and this \
copy ends"

# The program a scenario ending in -wide or -std runs.
program_of() { if [ "${scenario##*-}" = std ]; then echo "$std"; else echo "$wide"; fi; }

# Starts a second copy of the given program (shooter_wide unless given), which must end with 0;
# its stderr in $work/second.err.
second_copy() {
  "${1:-$wide}" 2>"$work/second.err" & pid=$!
  wait_exit $pid 60
  code=$?
  [ $code -eq 0 ] || fail "the second copy ended with $code: $(cat "$work/second.err")"
}

# Starts the program from a copy with one picture missing and answers its error box in the
# given way; then its window must have the focus. Sets pid and win.
start_after_box() {
  local bin="$1" how="$2" name box
  name=$(basename "$bin")
  game_folder "$bin" "$work/$name" one-missing
  "$work/$name/$name" 2>"$work/$name.err" & pid=$!
  pids="$pids $pid"
  box=$(find_window "エラー発生" 90) || fail "$name: no error box appeared"
  wait_for 30 has_focus "$box" || fail "$name: the box did not take the focus"
  sleep 0.5
  answer_box "$box" "$how"
  wait_for 30 no_window "エラー発生" || fail "$name: the box stayed open after $how"
  win=$(find_window "Stellar Vanguard") || fail "$name: the game's window is gone"
  wait_for 30 has_focus "$win" ||
    fail "$name: after the box the focus is with '$(focus)', not the game"
  echo "$name: box answered by $how, the game's window has the focus"
}

# Esc, typed to whatever has the focus, ends the program with 0.
end_by_escape() {
  xdotool key --delay 300 Escape
  wait_exit "$1" 60 || fail "$2 did not end with 0 on an Esc"
}

case "$scenario" in
  after-box-wide)
    start_after_box "$wide" Return
    end_by_escape $pid "shooter_wide (Esc made after the box)"
    echo "shooter_wide: Esc ended it with 0" ;;

  after-box-std)
    start_after_box "$std" click
    wait_for 60 screen_moves 2 || fail "shooter_std does not play on after the box"
    echo "shooter_std: plays on after the box"
    end_by_escape $pid "shooter_std (Esc made after the box)" ;;

  back-on-a-click)
    start_after_box "$std" click
    wait_for 60 screen_moves 2 || fail "shooter_std does not play after the box"
    other_window
    wait_for 30 screen_still || fail "shooter_std plays on while another window has the focus"
    # The stopped game draws its still picture again where xmessage was (the server keeps
    # nothing under a window that goes): the sign that it has seen xmessage go.
    "$probe" save "$work/covered.ppm"
    kill $xm
    wait_for 30 no_window xmessage || fail "xmessage did not go"
    wait_for 30 not "$probe" same "$work/covered.ppm" ||
      fail "the game did not draw again where xmessage was"
    has_focus "$win" && fail "the game got the focus without a click"
    ! screen_moves 2 || fail "shooter_std plays on with the focus at the root"
    xdotool mousemove 512 384 click 1
    wait_for 30 has_focus "$win" ||
      fail "a click on the game did not give it the focus ('$(focus)')"
    wait_for 60 screen_moves 2 || fail "shooter_std does not play on after the click"
    echo "shooter_std: stopped behind xmessage and at the root, playing again after a click"
    end_by_escape $pid shooter_std ;;

  second-copy)
    start_after_box "$std" click
    first=$pid
    other_window
    second="$work/second"
    game_folder "$std" "$second" one-missing
    "$second/$(basename "$std")" 2>"$work/second.err" & pid=$!
    wait_exit $pid 60
    code=$?
    [ $code -eq 0 ] || fail "the second copy ended with $code: $(cat "$work/second.err")"
    grep -q "already running: its window was brought to the front" "$work/second.err" ||
      fail "the second copy says: $(cat "$work/second.err")"
    wait_for 10 has_focus "$win" ||
      fail "the first copy has not the focus after the second ('$(focus)')"
    kill $xm
    echo "second copy: ended with 0, the first copy's window has the focus"
    end_by_escape $first "the first copy" ;;

  minimised-under-openbox)
    need_tools openbox
    openbox >/dev/null 2>&1 & pids="$pids $!"
    wait_for 30 window_manager_runs || fail "openbox did not start"
    "$wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    win=$(find_window "Stellar Vanguard" 90) || fail "the first copy shows no window"
    wait_for 30 is_active "$win" || fail "openbox did not make the first copy active"
    xdotool windowminimize --sync "$win"
    wait_for 10 map_state_is "$win" IsUnMapped || fail "the first copy's window was not minimised"
    second_copy
    grep -qx "Stellar Vanguard is already running: its window was brought to the front, and this copy ends" \
      "$work/second.err" || fail "the second copy says: $(cat "$work/second.err")"
    map_state_is "$win" IsViewable || fail "the first copy's window is not on the screen"
    is_active "$win" || fail "the first copy's window is not the active one ('$(active_window)')"
    has_focus "$win" || fail "the first copy's window has not the focus ('$(focus)')"
    echo "minimised first copy: brought back, active and focused, as the second copy said"
    end_by_escape $first "the first copy" ;;

  second-copy-under-xfwm4)
    start_xfwm4
    "$wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    win=$(find_window "Stellar Vanguard" 90) || fail "the first copy shows no window"
    wait_for 30 is_active "$win" || fail "xfwm4 did not make the first copy active"
    xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & xm=$!
    pids="$pids $xm"
    xmw=$(find_window xmessage 30) || fail "xmessage did not appear"
    wait_for 30 is_active "$xmw" || fail "xfwm4 did not make xmessage active"
    wait_for 30 has_focus "$xmw" || fail "xmessage did not get the focus ('$(focus)')"
    # What the case is about: the active window named in two items.
    xprop -root _NET_ACTIVE_WINDOW | grep -qE "# 0x[0-9a-f]+, 0x0\$" ||
      fail "xfwm4 does not name the active window in two items: $(xprop -root _NET_ACTIVE_WINDOW)"
    second_copy
    grep -qx "$brought" "$work/second.err" || fail "the second copy says: $(cat "$work/second.err")"
    is_active "$win" || fail "the first copy's window is not the active one ('$(active_window)')"
    has_focus "$win" || fail "the first copy's window has not the focus ('$(focus)')"
    echo "under xfwm4: the first copy brought to the front, active and focused, as the second" \
      "copy said"
    end_by_escape $first "the first copy" ;;

  second-copy-xwayland)
    need_tools xmessage
    start_weston 1000x700 xwayland
    export DISPLAY=$XWAYLAND_DISPLAY SDL_VIDEODRIVER=x11
    "$wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    win=$(find_window "Stellar Vanguard" 90) || fail "the first copy shows no window in XWayland"
    wait_for 30 is_active "$win" || fail "weston did not make the first copy active"
    xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & pids="$pids $!"
    xm=$(find_window xmessage 30) || fail "xmessage did not appear"
    wait_for 30 is_active "$xm" || fail "weston did not make xmessage active"
    # The game's window's own picture, as XWayland keeps it (weston's output, drawn on the
    # processor, lags far behind on a busy machine), and when the answer is written in the lock
    # file.
    watch_screen "$win"
    (until grep -qE '^(raised|no-window|kept-behind) ' "$SHOOTER_LOCK_DIR"/*.lock 2>/dev/null; do
      sleep 0.02
    done
    now_ms >"$work/answer") & pids="$pids $!"
    asked=$(now_ms)
    second_copy
    answered=$(now_ms)
    wait_for 30 test -s "$work/answer" || fail "no answer was seen in the lock file"
    stop_watching
    written=$(cat "$work/answer")
    # The demo's picture moves all the time, also while the first copy waits for the desktop's
    # word. A game that waited for the desktop in its answer stood still from the request to
    # the answer (over four seconds where the desktop keeps it behind): its picture is still
    # through the two seconds before the answer, longer than at any time before while the
    # second copy started and asked (the game's own pace at this load, where a busy machine
    # may stop it for seconds).
    read -r still changes <<<"$(longest_still "$asked" "$answered")"
    last=$(awk -v to="$written" '/^[0-9]+$/ && $1 <= to {last = $1} END {print last == "" ? 0 : last}' \
      "$work/changes")
    read -r pace paced <<<"$(awk -v from="$asked" -v to="$last" '/^[0-9]+$/ && $1 >= from &&
      $1 <= to {if (prev && $1 - prev > max) max = $1 - prev; prev = $1; n++}
      END {printf "%d %d\n", max, n}' "$work/changes")"
    echo "while the first copy answered ($((answered - asked)) ms): $changes changes in its" \
      "window, the last $((written - last)) ms before the answer was written; the longest" \
      "still time $still ms, $pace ms before the last change ($paced changes)"
    [ $((written - last)) -lt 2000 ] || [ $((written - last)) -le "$pace" ] ||
      fail "the picture stood still for $((written - last)) ms before the answer was written,\
 longer than at any time before ($pace ms over $paced changes since the second copy started)"
    said=$(grep "Stellar Vanguard" "$work/second.err")
    case "$said" in
      "Stellar Vanguard is already running: its window was brought to the front, and this copy ends")
        is_active "$win" || fail "said brought to the front, but '$(active_window)' is active" ;;
      "Stellar Vanguard is already running: its window was asked to come to the front, but the desktop kept another window in front, and this copy ends")
        is_active "$win" && fail "said kept behind, but the first copy is active"
        sleep 1
        is_active "$win" && fail "said kept behind, but the first copy became active" ;;
      *) fail "the second copy says: $said" ;;
    esac
    echo "second copy under XWayland: '$said', and so it is"
    kill $first
    wait_exit $first 60 || fail "the first copy did not end with 0 on SIGTERM" ;;

  never-mapped-again)
    "$probe" stubborn-wm >"$work/wm" 2>&1 & pids="$pids $!"
    wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start: $(cat "$work/wm")"
    "$wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    win=$(find_window "Stellar Vanguard" 90) || fail "the first copy shows no window"
    wait_for 30 map_state_is "$win" IsViewable || fail "the first copy's window was not mapped"
    xdotool windowminimize "$win"
    wait_for 10 map_state_is "$win" IsUnMapped || fail "the first copy's window was not minimised"
    second_copy
    grep -qx "Stellar Vanguard is already running: it has no window to bring to the front, and this copy ends" \
      "$work/second.err" || fail "the second copy says: $(cat "$work/second.err")"
    # The window manager writes its line when it reads the request, which a loaded machine may
    # leave it to do after the second copy has had its answer.
    wait_for 30 grep -q "refused to map $(printf '0x%x' "$win")" "$work/wm" ||
      fail "the first copy did not ask for its window back: $(cat "$work/wm")"
    kill $first
    wait_exit $first 30 || fail "the first copy did not end with 0 on SIGTERM after it answered"
    echo "never mapped again: the first copy answered that it has no window, and went on" ;;

  box-closed-while-minimised)
    # The game (shooter_wide, one picture missing) minimised while its error box is up, under
    # the window manager that never maps it again: once the box is answered the game asks for
    # its window back (refused) and goes on, never waiting for the map (SIGTERM ends it).
    "$probe" stubborn-wm >"$work/wm" 2>&1 & pids="$pids $!"
    wait_for 30 grep -q managing "$work/wm" || fail "the window manager did not start: $(cat "$work/wm")"
    game_folder "$wide" "$work/boxed" one-missing
    "$work/boxed/shooter_wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    box=$(find_window "エラー発生" 90) || fail "no error box appeared"
    win=$(find_window "Stellar Vanguard" 30) || fail "the game shows no window"
    wait_for 30 map_state_is "$win" IsViewable || fail "the game's window was not mapped"
    xdotool windowminimize "$win"
    wait_for 10 map_state_is "$win" IsUnMapped || fail "the game's window was not minimised"
    wait_for 30 has_focus "$box" || fail "the box does not have the focus"
    xdotool key Return
    wait_for 30 no_window "エラー発生" || fail "the box stayed open after Enter"
    wait_for 30 grep -q "refused to map $(printf '0x%x' "$win")" "$work/wm" ||
      fail "the game did not ask for its window back: $(cat "$work/wm")"
    kill $first
    wait_exit $first 30 || fail "the game did not end with 0 on SIGTERM after the box"
    echo "minimised behind its box: the game asked for its window back, was refused, and went on" ;;

  second-copy-wayland)
    need_tools weston-flower
    # Mesa's drivers, which draw here, are unloaded before the leak check runs (see
    # weston_game.sh): no leak check for these runs.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    start_weston 1024x768
    env "${WESTON_ENV[@]}" "$wide" 2>"$work/first.err" & first=$!
    pids="$pids $first"
    weston_wide_with_keyboard "$(dirname "$wide")" 90 "$work/first.err"
    env "${WESTON_ENV[@]}" "$wide" 2>"$work/second.err" & pid=$!
    wait_exit $pid 60 || fail "the second copy did not end with 0: $(cat "$work/second.err")"
    grep -qx "Stellar Vanguard is already running: its window was brought to the front, and this copy ends" \
      "$work/second.err" || fail "with the keyboard, the second copy says: $(cat "$work/second.err")"
    echo "with the keyboard: brought to the front"
    # weston-flower comes in front and takes the keyboard (its own protocol log says when).
    env "${WESTON_ENV[@]}" WAYLAND_DEBUG=client weston-flower 2>"$work/flower.log" &
    pids="$pids $!"
    wait_for 30 grep -q "wl_keyboard@[0-9]*\.enter" "$work/flower.log" ||
      fail "weston-flower did not get the keyboard"
    env "${WESTON_ENV[@]}" "$wide" 2>"$work/second.err" & pid=$!
    wait_exit $pid 60 || fail "the second copy did not end with 0: $(cat "$work/second.err")"
    grep -qx "Stellar Vanguard is already running: its window was asked to come to the front, but the desktop kept another window in front, and this copy ends" \
      "$work/second.err" || fail "behind weston-flower, the second copy says: $(cat "$work/second.err")"
    grep -q "wl_keyboard@[0-9]*\.leave" "$work/flower.log" &&
      fail "said kept behind, but weston-flower lost the keyboard"
    echo "behind weston-flower: the desktop kept it in front, and so it did"
    kill $first
    wait_exit $first 30 || fail "the first copy did not end with 0 on SIGTERM" ;;

  pointer-root-after-raise-wide | pointer-root-after-raise-std)
    bin=$(program_of)
    first_behind_xmessage "$bin"
    focus_to_pointer_root_once
    second_copy "$bin"
    grep -qxF "$brought" "$work/second.err" ||
      fail "the second copy says: $(cat "$work/second.err")"
    wait_for 30 left_to_pointer_root || fail "the focus was not left to PointerRoot after the raise"
    wait_for 30 has_focus "$win" ||
      fail "the first copy has not the focus after the raise ('$(focus)')"
    wait_for 60 screen_moves || fail "the first copy does not play on after the raise"
    echo "$(basename "$bin"): the focus left to PointerRoot after the raise, taken back," \
      "and the second copy said brought to the front"
    end_by_escape $first "the first copy" ;;

  pointer-elsewhere-after-raise-background | pointer-elsewhere-after-raise-unmanaged)
    # The pointer goes, the moment the focus is left at PointerRoot after the raise, to where
    # the player's keys then go: the desktop's background (its top right corner), or the middle
    # of a window that twm does not manage (xmessage, override-redirect, in the bottom right
    # corner, beside the game's window: on it, the game's would not be on top and would not take
    # the focus in any case). The game must not take the focus back for longer than its watch
    # lasts (3 s), and keys do not reach it.
    first_behind_xmessage "$wide"
    if [ "${scenario##*-}" = unmanaged ]; then
      where="an unmanaged window"
      # Xt names no window that is not managed: it is found where it was put.
      xmessage -xrm '*overrideRedirect: true' -default okay -geometry 200x60+820+700 \
        "not managed" >/dev/null 2>&1 & om=$!
      pids="$pids $om"
      wait_for 30 eval "xwininfo -root -children | grep -q ' 200x60+820+700 '" ||
        fail "the unmanaged xmessage did not appear"
      x=920 y=730
    else
      where="the background"
      x=1010 y=10
    fi
    focus_to_pointer_root_once "$x" "$y" 6000
    second_copy "$wide"
    wait_for 30 watched_after_pointer_root || fail "the focus was not watched after the raise"
    grep -q "kept away for .* the focus at PointerRoot" "$work/to-pointer-root" ||
      fail "with the pointer on $where: $(tail -n 1 "$work/to-pointer-root")"
    xdotool key Escape
    sleep 2
    kill -0 $first 2>/dev/null || fail "the keys meant for $where reached the game (Esc ended it)"
    if [ -n "${om:-}" ]; then
      xdotool key Return
      wait_exit $om 30 || fail "the keys did not reach the unmanaged window (Return left it up)"
    fi
    echo "shooter_wide: with the pointer on $where after the raise, the focus stayed at" \
      "PointerRoot for 6 s and the keys did not reach the game; the second copy said:" \
      "$(grep "Stellar Vanguard" "$work/second.err")"
    kill $first
    wait_exit $first 60 || fail "the first copy did not end with 0 on SIGTERM" ;;

  pointer-on-input-only-after-raise-std)
    # In the moment the focus is left to PointerRoot after the raise, an InputOnly
    # override-redirect window (as a window manager or a desktop tool keeps at a screen edge)
    # lies over the bottom edge of the full-screen game, the pointer on it: nothing shows it,
    # the player sees only the game, and the game takes the focus back.
    first_behind_xmessage "$std"
    focus_to_pointer_root_once 512 744 6000 0 720 1024 48
    second_copy "$std"
    wait_for 30 grep -q "under the pointer:" "$work/to-pointer-root" ||
      fail "the input-only window was not put up: $(cat "$work/to-pointer-root")"
    grep -q "under the pointer: the input-only window" "$work/to-pointer-root" ||
      fail "$(grep "under the pointer:" "$work/to-pointer-root")"
    wait_for 30 watched_after_pointer_root || fail "the focus was not watched after the raise"
    grep -q "taken back after" "$work/to-pointer-root" ||
      fail "with the pointer on the input-only window: $(tail -n 1 "$work/to-pointer-root")"
    grep -qxF "$brought" "$work/second.err" ||
      fail "the second copy says: $(cat "$work/second.err")"
    wait_for 30 has_focus "$win" ||
      fail "the first copy has not the focus after the raise ('$(focus)')"
    wait_for 60 screen_moves || fail "the first copy does not play on after the raise"
    echo "shooter_std: with the pointer on an input-only window over the game, the focus left" \
      "to PointerRoot after the raise was $(grep "taken back" "$work/to-pointer-root"), and" \
      "the second copy said brought to the front"
    end_by_escape $first "the first copy" ;;

  pointer-root-after-box-wide | pointer-root-after-box-std)
    bin=$(program_of)
    name=$(basename "$bin")
    start_twm
    game_folder "$bin" "$work/$name" one-missing
    "$work/$name/$name" 2>"$work/$name.err" & pid=$!
    pids="$pids $pid"
    box=$(find_window "エラー発生" 90) || fail "no error box appeared"
    win=$(find_window "Stellar Vanguard" 30) || fail "the game shows no window"
    wait_for 30 has_focus "$box" || fail "the box did not take the focus"
    focus_to_pointer_root_once
    answer_box "$box" click
    wait_for 30 no_window "エラー発生" || fail "the box stayed open after the click"
    wait_for 30 left_to_pointer_root || fail "the focus was not left to PointerRoot after the box"
    wait_for 30 has_focus "$win" || fail "after the box the focus is with '$(focus)', not the game"
    wait_for 60 screen_moves || fail "$name does not play on after the box"
    echo "$name: the focus left to PointerRoot after the box, taken back, and the game plays on"
    end_by_escape $pid "$name (Esc made after the box)" ;;

  other-display-and-headless)
    start_after_box "$std" click
    first=$pid
    first_display=$DISPLAY
    start_xvfb 800x600
    # The copy on the other display shows its box and, once it is answered, has the focus
    # there: it runs beside the first rather than asking it to come to the front.
    start_after_box "$wide" Return
    end_by_escape $pid "the copy on another display"
    SHOOTER_HEADLESS=1 SDL_VIDEODRIVER=dummy "$work/shooter_wide/shooter_wide" \
      2>"$work/headless.err" &
    pid=$!
    pids="$pids $pid"
    # It runs once it holds the headless lock (a copy that took the first for its own would end
    # instead); its SIGTERM handler is in place from then on.
    wait_for 90 holds_lock headless $pid ||
      fail "the headless copy does not hold its lock: $(cat "$work/headless.err")"
    kill -0 $pid 2>/dev/null || fail "the headless copy ended: $(cat "$work/headless.err")"
    kill $pid
    wait_exit $pid 60 || fail "the headless copy did not end with 0 on SIGTERM"
    export DISPLAY=$first_display
    kill -0 $first 2>/dev/null || fail "the first copy ended"
    echo "copies on another display and headless: started beside the first"
    end_by_escape $first "the first copy" ;;

  over-a-hundred-boxes)
    # The opening demo scrolls this background from its first frame: the only picture the
    # game finds, so every other file brings a box, and the screen moves while it plays.
    alone="$work/alone"
    game_folder "$std" "$alone" only:BACK1.BMP
    # Each box is read from the probe as the server maps it: asking the server again and again
    # for the window tree took a second a box at a load of 35, as long as the game's own work.
    mkfifo "$work/shown"
    exec 7<>"$work/shown"
    "$probe" shown "エラー発生" >&7 & pids="$pids $!"
    read -r -t 30 line <&7 && [ "$line" = watching ] || fail "the boxes cannot be watched"
    "$alone/$(basename "$std")" 2>"$work/alone.err" 7>&- & pid=$!
    pids="$pids $pid"
    count=0
    last=""
    quiet_since=$SECONDS
    ways=(Return click Escape space)
    # The boxes end when the game plays: no box is open and the screen moves, over two looks
    # (it stands still while the game loads and while a box is up; a box going away changes it
    # once). A start or a gap between two boxes may take a loaded machine long; only two
    # minutes with neither a new box nor play fail.
    while :; do
      if ! read -r -t 1 box <&7; then
        kill -0 $pid 2>/dev/null ||
          fail "the game ended after $count boxes: $(grep -v '^\[' "$work/alone.err")"
        if [ $((SECONDS - quiet_since)) -ge 3 ] && [ $count -gt 0 ] &&
          screen_moves 2 && screen_moves 2 && [ -z "$(window_named "エラー発生")" ]; then
          break
        fi
        [ $((SECONDS - quiet_since)) -lt 120 ] ||
          fail "no new box and no play for two minutes after $count boxes"
        continue
      fi
      # A box mapped again is the same box, answered once.
      [ "$box" = "$last" ] && continue
      # Answered once it is on the screen, as a player sees it: a click on a box not yet mapped
      # reaches the game's window under it, and that box would wait for ever.
      answer_box "$box" "${ways[$((count % 4))]}"
      last=$box
      count=$((count + 1))
      quiet_since=$SECONDS
      [ $((count % 10)) -eq 0 ] && sleep 0.7
    done
    said=$(grep -c '^\[エラー発生\]' "$work/alone.err")
    [ $count -ge 100 ] || fail "only $count boxes were shown and answered"
    [ $count -eq "$said" ] || fail "$count boxes were answered, $said errors written to stderr"
    kill -0 $pid 2>/dev/null || fail "the game ended after the boxes"
    win=$(find_window "Stellar Vanguard") || fail "the game's window is gone after the boxes"
    wait_for 30 has_focus "$win" ||
      fail "after the boxes the focus is with '$(focus)', not the game"
    wait_for 60 screen_moves 2 ||
      fail "the game does not play after the boxes (its screen is still)"
    other_window
    wait_for 30 screen_still ||
      fail "the game plays on after the boxes while another window has the focus"
    kill $xm
    wait_for 30 no_window xmessage || fail "xmessage did not go"
    grep -i "x error" "$work/alone.err" && fail "an X error was met"
    xdotool mousemove 512 384 click 1
    wait_for 30 has_focus "$win" || fail "a click did not give the game the focus again"
    wait_for 60 screen_moves 2 || fail "the game does not play on after the click"
    end_by_escape $pid "the game (after the boxes)"
    echo "$count boxes answered by keys and clicks: the game plays with the focus, no X error" ;;

  *) fail "no such scenario" ;;
esac

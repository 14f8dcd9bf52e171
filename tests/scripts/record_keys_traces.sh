#!/usr/bin/env bash
# Records the keys traces (tests/platform/keys_traces/README.md): what the game's X code sees
# under each window manager in each scene where the keys move, with keys_trace standing in for
# the game's window. Each run has an X server of its own, and the manager its first-run settings
# (start_manager: an empty home, a session bus of its own where it needs one).
#
#   record_keys_traces.sh KEYS_TRACE [-n RUNS] [-o FOLDER] [-s SCENE]... MANAGER...
#
# Each scene runs RUNS times (2 unless given) under each manager. The first order of lines goes
# to FOLDER/<manager>_<scene>.trace (tests/platform/keys_traces unless given); another order
# seen in a later run to <manager>_<scene>_b.trace, a third to _c, and so on. Scenes (all
# unless given with -s):
#  start: the stand-in has the keys with no manager; the manager starts and adopts it.
#  end: under the manager, the stand-in has the keys (clicked); the manager ends in order
#    (SIGTERM, or fluxbox's Exit key: end_wm_in_order).
#  kill: the same, the manager killed (SIGKILL).
#  user-window: an xmessage has the keys (clicked), then the manager ends in order.
#  through-root: the stand-in has the keys; the pointer goes over the bare desktop (and
#    clicks there, where focus follows clicks), then onto the xmessage (and clicks it); the
#    manager ends in order.
#  overlap: shooter_std's stand-in covers the screen, an xmessage over its corner (clicked, where
#    a click reaches it); the stand-in is clicked last; the manager ends in order.
#  I3 tiles its windows: through-root goes through an empty workspace instead of the desktop,
#  and overlap cannot be set up (no window shows over a full-screen one there).
# Before the "now" line it waits for the manager's process to end, then for the keys to stay
# on one window for a second, and two seconds after the end at least.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_lib.sh"
recorder=$(realpath "$1")
shift
runs=2
folder="$here/../platform/keys_traces"
scenes=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2 ;;
    -o) folder=$2; shift 2 ;;
    -s) scenes="$scenes $2"; shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 KEYS_TRACE [-n RUNS] [-o FOLDER] [-s SCENE]... MANAGER..."; exit 2; }
[ -n "$scenes" ] || scenes="start end kill user-window through-root overlap"
mkdir -p "$folder"
folder=$(realpath "$folder")
need_tools Xvfb xdotool xwininfo xprop xdpyinfo xmessage
unset SDL_VIDEODRIVER SHOOTER_HEADLESS CI
command_line="tests/scripts/record_keys_traces.sh build/release/tests/keys_trace -n $runs"
command_line="$command_line -s SCENE MANAGER"

# The manager's Debian package and its version.
version_of() {
  local package
  package=$(dpkg -S "$(command -v "$1")" 2>/dev/null | head -1 | cut -d: -f1)
  echo "$package $(dpkg-query -W -f '${Version}' "$package" 2>/dev/null)"
}

# Whether the manager moves the keys where the pointer goes (its first-run settings), so that
# its user points at the desktop rather than click it. Jwm's are "sloppy", and its root menu
# opens on a click there; the keys go to a window only on a click all the same (the pointer
# moved by xdotool never gave them).
pointer_focus() { [ "$manager" = twm ] || [ "$manager" = jwm ]; }

# A comment line in the trace, after the events the stand-in has read so far; state() adds what
# the server says then (as an ev line's part after '|').
mark() { echo "mark $*" >&7; }
state() { echo "state $*" >&7; }

# The window that has the keys now: a window's id in hex, PointerRoot or None.
keys_on() { focus_now; }
has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Gives the window of the given id the keys as its user does: the pointer moved onto it, and a
# click but under twm (i3: its own command, as xvfb_desktops.sh does). Waits until it has them.
give_keys() {
  local try
  for try in 1 2 3 4 5; do
    if [ "$manager" = i3 ]; then
      i3-msg -q "[id=$(($1))] focus" >/dev/null
    else
      xdotool mousemove --sync $(point_in "$1" 0.5 0.5)
      # Fluxbox took a click that came at once after the pointer's move for none at times.
      sleep 0.3
      [ "$manager" = twm ] || xdotool click 1
    fi
    wait_for 4 has_keys "$1" && return 0
  done
  return 1
}

# Waits for a manager that keeps the desktop conventions to name the window active (a few
# seconds at most: twm names none).
wait_named() {
  manager_named_itself || return 0
  wait_for 10 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q '# $1\$'" >/dev/null 2>&1
  return 0
}

# A point of the bare desktop: the root under the pointer, or an input-only window there (the
# manager's own, as mutter's guard window below every other). The corners first, away from
# panels at the bottom. Prints "X Y".
bare_point() {
  local root point under
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for point in "1010 15" "15 15" "1010 400" "15 400" "500 15" "1010 700"; do
    xdotool mousemove --sync $point
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    if [ "$under" = "$((root))" ] || xwininfo -id "$under" | grep -q 'Class: InputOnly'; then
      echo "$point"
      return 0
    fi
  done
  return 1
}

# Waits until the keys stay on one window for a second, two seconds after the given moment
# (date +%s%N) at least; a minute at most.
settle() {
  local since=$1 last="" changed now end=$((SECONDS + 60)) current
  changed=$(date +%s%N)
  while [ $SECONDS -lt $end ]; do
    current=$(keys_on)
    now=$(date +%s%N)
    [ "$current" = "$last" ] || { last=$current; changed=$now; }
    [ $((now - changed)) -ge 1000000000 ] && [ $((now - since)) -ge 2000000000 ] && return 0
    sleep 0.1
  done
  fail "the keys did not settle within a minute (last on $last)"
}

# Starts the xmessage of the user's, at the given place (+X+Y); leaves its window's id in $xm.
start_xmessage() {
  xmessage -geometry "$1" "the user's window" >"$work/xmessage" 2>&1 &
  pids="$pids $!"
  xm=$(find_window xmessage 60) || fail "xmessage did not appear: $(cat "$work/xmessage")"
}

# Ends the manager in order (end) or by SIGKILL (kill), and waits for its end.
end_manager() {
  mark "the manager ends: $1"
  if [ "$1" = kill ]; then
    kill -KILL "$wm"
    wait "$wm" 2>/dev/null
  else
    end_wm_in_order "$manager"
  fi
  ended=$(date +%s%N)
  state "the manager's process has ended"
}

# Starts the manager as start_manager does, and waits until it has named its own window (twm
# names none: until it redirects the root's children). Fluxbox runs in a home of its own, which
# it fills at its first run, with its background setter made a no-op (no picture is shown).
start_wm() {
  if [ "$manager" = fluxbox ]; then
    mkdir -p "$work/home" "$work/bin"
    printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
    chmod +x "$work/bin/fbsetbg"
  fi
  start_manager "$manager"
  if [ "$manager" = twm ]; then
    wait_for 60 sh -c "xwininfo -root -events | grep -A20 'Someone wants' |
      grep -q SubstructureRedirect" || fail "twm did not start: $(cat "$work/wm")"
  else
    wait_for 60 manager_named_itself || fail "$manager did not start: $(cat "$work/wm")"
  fi
}

# One run of the scene under the manager: the trace to the file given. On an X server of its
# own, whose processes end with the run.
run_scene() {
  local out=$1 kind=wide size=1024x768 ended
  [ "$scene" = overlap ] && { kind=std; size=800x600; }
  work=$(mktemp -d)
  pids=""
  trap 'exec 7>&-; for p in $pids; do kill -KILL $p 2>/dev/null; wait $p 2>/dev/null; done
    stop_sessions; stop_xvfb; rm -rf "$work"' EXIT
  start_xvfb "$size"
  mkfifo "$work/commands"
  start_recorder() {
    "$recorder" "$kind" <"$work/commands" >"$work/trace" 2>"$work/recorder.err" &
    recorder_pid=$!
    pids="$pids $recorder_pid"
    exec 7>"$work/commands"
    win=$(find_window "Stellar Vanguard" 60) || fail "no stand-in window"
    wait_for 30 has_keys "$win" ||
      state "the stand-in's window did not get the keys at its start"
  }
  case "$scene" in
    start)
      start_recorder
      mark "the stand-in has the keys, no manager runs; the manager starts"
      start_wm
      wait_for 60 sh -c "xprop -id $win WM_STATE | grep -q 'window state'" ||
        fail "$manager did not adopt the stand-in's window"
      mark "the manager wrote the stand-in's WM_STATE"
      ended=$(date +%s%N) ;;
    end | kill)
      start_wm
      start_recorder
      give_keys "$win" || fail "a click did not give the stand-in the keys: they are on $(keys_on)"
      wait_named "$win"
      mark "the stand-in was clicked and has the keys"
      end_manager "$([ "$scene" = kill ] && echo kill || echo end)" ;;
    user-window)
      start_wm
      start_recorder
      give_keys "$win" || fail "a click did not give the stand-in the keys: they are on $(keys_on)"
      [ "$manager" = i3 ] && { i3-msg -q workspace 2 >/dev/null || fail "no workspace 2"; }
      start_xmessage +700+660
      give_keys "$xm" || fail "a click did not give the xmessage the keys: they are on $(keys_on)"
      wait_named "$xm"
      mark "the xmessage was clicked and has the keys"
      end_manager end ;;
    through-root)
      start_wm
      start_recorder
      if [ "$manager" = i3 ]; then
        # I3 tiles every window: no desktop shows beside them. The xmessage is on workspace 2
        # and the keys go through an empty workspace 3 on their way to it.
        i3-msg -q workspace 2 >/dev/null || fail "no workspace 2"
        start_xmessage +700+660
        i3-msg -q workspace 1 >/dev/null
      else
        start_xmessage +700+660
      fi
      give_keys "$win" || fail "a click did not give the stand-in the keys: they are on $(keys_on)"
      wait_named "$win"
      mark "the stand-in was clicked and has the keys"
      if [ "$manager" = i3 ]; then
        i3-msg -q workspace 3 >/dev/null || fail "no workspace 3"
        mark "i3 went to an empty workspace"
      else
        local point
        point=$(bare_point) || fail "no bare desktop found"
        pointer_focus || xdotool click 1
        mark "the pointer went over the bare desktop at $point$(pointer_focus || echo ' and clicked')"
      fi
      settle "$(date +%s%N)"
      state "the keys settled"
      give_keys "$xm" || fail "the xmessage did not get the keys: they are on $(keys_on)"
      wait_named "$xm"
      mark "the xmessage was $([ "$manager" = twm ] && echo pointed at || echo clicked) and has the keys"
      end_manager end ;;
    overlap)
      start_wm
      start_recorder
      wait_for 30 sh -c "xwininfo -id $win | grep -q 'Width: 800'" || true
      start_xmessage +700+500
      # Fluxbox keeps a new window below a full-screen one, where no click reaches it.
      give_keys "$xm" ||
        state "the xmessage could not be given the keys: it is $(above_or_below) the stand-in"
      xdotool mousemove --sync 300 200
      [ "$manager" = twm ] || xdotool click 1
      wait_for 20 has_keys "$win" || fail "a click did not give the stand-in the keys: they are on $(keys_on)"
      wait_named "$win"
      mark "the stand-in was clicked last and has the keys; the xmessage is $(above_or_below)"
      end_manager end ;;
  esac
  settle "$ended"
  [ "$scene" = overlap ] && state "the keys settled; the xmessage is $(above_or_below) the stand-in"
  echo now >&7
  wait_for 10 grep -q '^now ' "$work/trace" || fail "the stand-in wrote no now line"
  echo quit >&7
  wait_exit "$recorder_pid" 10 >/dev/null
  [ -s "$work/recorder.err" ] && fail "the stand-in wrote: $(cat "$work/recorder.err")"
  {
    echo "# keys trace: the events the game's X code sees, written by keys_trace"
    echo "# manager: $(version_of "$manager")"
    echo "# scene: $scene (stand-in: $kind, screen $size); recorded $(date -u +%Y-%m-%d)"
    echo "# made by: ${command_line/SCENE/$scene}" | sed "s/MANAGER/$manager/"
    echo "manager $manager"
    echo "scene $scene"
    cat "$work/trace"
    echo "expect $(expectation "$(grep '^now ' "$work/trace")")"
  } >"$out"
}

# The child of the root that holds the window of the given id.
top_level_of() {
  local w=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -tree -id "$w" | awk '/Parent window id:/ {print $4}')
    [ -n "$parent" ] && [ "$((parent))" != 0 ] || return 1
    [ "$((parent))" = "$((root))" ] && { echo "$((w))"; return 0; }
    w=$parent
  done
}

# Whether the xmessage is stacked above the stand-in's top-level ("above" or "below").
above_or_below() {
  local top xtop first
  top=$(top_level_of "$win") && xtop=$(top_level_of "$xm") || { echo "not found"; return; }
  # xwininfo lists the root's children from the top of the stack down.
  first=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r w; do
    [ "$((w))" = "$top" ] || [ "$((w))" = "$xtop" ] && { echo "$((w))"; break; }
  done)
  [ "$first" = "$xtop" ] && echo above || echo below
}

# What the game should do at the end of the scene, from the now line given: the keys are the
# user's in user-window and through-root; else the game's (have where its window has them).
expectation() {
  case "$scene" in
    user-window | through-root) echo leave ;;
    *) case "$1" in *" focus=game "*) echo have ;; *) echo take ;; esac ;;
  esac
}

failures=0
for manager in "$@"; do
  command -v "$manager" >/dev/null || { echo "$manager: not installed"; continue; }
  for scene in $scenes; do
    if [ "$manager" = i3 ] && [ "$scene" = overlap ]; then
      # I3 gives a window opened on a full-screen one's workspace no room: the xmessage ended
      # with an X error there (xvfb_desktops.sh). No window overlaps the game.
      echo "$manager $scene: cannot be set up (i3 shows no window over a full-screen one)"
      continue
    fi
    base="$folder/${manager}_${scene}"
    rm -f "$base.trace" "$base"_?.trace
    for run in $(seq "$runs"); do
      fail() { echo "$manager $scene run $run: $*" >&2; exit 1; }
      if ! (run_scene "$base.run"); then
        failures=$((failures + 1))
        rm -f "$base.run"
        continue
      fi
      kept=""
      for trace in "$base.trace" "$base"_?.trace; do
        [ -e "$trace" ] || continue
        if diff -q <(grep -v '^#' "$trace") <(grep -v '^#' "$base.run") >/dev/null; then
          kept=$trace
          break
        fi
      done
      if [ -n "$kept" ]; then
        rm "$base.run"
        echo "$manager $scene run $run: as $(basename "$kept")"
        continue
      fi
      for suffix in "" _b _c _d _e _f _g _h; do
        [ -e "$base$suffix.trace" ] || break
      done
      mv "$base.run" "$base$suffix.trace"
      echo "$manager $scene run $run: $(basename "$base$suffix.trace")"
    done
  done
done
[ $failures -eq 0 ] || { echo "$failures runs failed"; exit 1; }

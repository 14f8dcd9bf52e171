# Shared steps of the real-display tests, sourced by the xvfb_*.sh scripts. Timeouts are
# generous: these tests must pass on a loaded two-core machine with the sanitizer build.

# Skips the test (exit 0 with a note) when one of the given tools is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 0; }
  done
}

# What every real-display test starts the game with: the tools it needs, sound off, the
# headless switches of the other tests dropped, and a lock folder of its own (in
# SHOOTER_LOCK_DIR, which the caller removes on exit).
prepare_real_display() {
  need_tools Xvfb xdotool xwininfo xprop
  export SDL_AUDIODRIVER=dummy SHOOTER_LOCK_DIR
  unset SDL_VIDEODRIVER SHOOTER_HEADLESS
  SHOOTER_LOCK_DIR=$(mktemp -d)
}

# Starts a virtual X server with one screen of the given size (WxH) and depth (24 bits unless
# given) and a black root, on a display number it picks itself, and points DISPLAY at it.
# Stopped when the script exits (stop_xvfb stops every server started). Its keys do not repeat:
# a key held a little longer than planned on a busy machine would otherwise send more key-downs
# (two presses of S, say, which pause and resume the game). XVFB_OPTIONS, when set, adds options
# of the server's; XVFB_WRAP, a command that runs it (unshare, say); XVFB_LOG, a file for what
# the server writes (its audit lines, say); XVFB_NUMBER, a display number of the caller's choice,
# which, when the server cannot take it (another holds it), makes start_xvfb return 1 instead.
XVFB_PID=""
start_xvfb() {
  local fifo_dir
  fifo_dir=$(mktemp -d)
  mkfifo "$fifo_dir/display"
  ${XVFB_WRAP:-} Xvfb ${XVFB_NUMBER:+:$XVFB_NUMBER} -displayfd 3 -screen 0 "${1}x${2:-24}" -br -nolisten tcp -noreset -r \
    ${XVFB_OPTIONS:-} 3>"$fifo_dir/display" >/dev/null 2>"${XVFB_LOG:-/dev/null}" &
  XVFB_PID="$XVFB_PID $!"
  local number=""
  read -r -t 30 number <"$fifo_dir/display" || true
  rm -rf "$fifo_dir"
  if [ -z "$number" ]; then
    [ -z "${XVFB_NUMBER:-}" ] || return 1
    echo "Xvfb did not start"
    exit 1
  fi
  export DISPLAY=":$number"
}

stop_xvfb() {
  local p
  for p in $XVFB_PID; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  XVFB_PID=""
}

# Polls a command every 0.2 s until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  "$@"
}

# Waits until the xev that watches the root's children (xev -root -event substructure, its
# output in FILE) listens: windows of the probe's own (PROBE cover, mapped and destroyed at
# once) are made until xev has seen one destroyed. A watcher started in the background may not
# yet listen when the next command runs: what it misses then is lost. Fails through the
# caller's fail().
xev_listens() {
  local probe=$1 file=$2 try
  for try in $(seq 30); do
    "$probe" cover 0 0 1 1 1 || fail "the marker window could not be made"
    wait_for 2 grep -q '^DestroyNotify event' "$file" && return 0
  done
  fail "xev sees no window: it does not listen"
}

# The id of the first window with exactly the given name (UTF-8 names too, which xdotool's
# search does not match), once it exists. xwininfo prints the names in its own locale's
# encoding (under the C locale a UTF-8 name only as a failed conversion): it runs in UTF-8.
window_named() {
  LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": (" | awk '{print $1}' |
    head -1
}

# Whether the window's names, as any X client reads them (WM_NAME in its own encoding, turned
# into UTF-8 by xprop, and _NET_WM_NAME), are exactly the given name.
names_are() {
  local names
  names=$(LC_ALL=C.UTF-8 xprop -id "$1" WM_NAME _NET_WM_NAME 2>&1)
  echo "$names" | grep -qxE "WM_NAME\((STRING|COMPOUND_TEXT)\) = \"$2\"" &&
    echo "$names" | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$2\"" && return 0
  echo "the names of window $1 are not \"$2\": $names"
  return 1
}

find_window() {
  local win="" end=$((SECONDS + ${2:-30}))
  while [ $SECONDS -lt $end ]; do
    win=$(window_named "$1")
    [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.1
  done
  return 1
}

# The point of a window at the given fractions of its width and height from its corner.
point_in() {
  xwininfo -id "$1" | awk -v fx="$2" -v fy="$3" '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
    END {printf "%d %d\n", x + w * fx, y + h * fy}'
}

# Presses one key in a window (focused first, for a server without a window manager) and
# holds it for half a second: the game sees a key only when a frame runs while it is down.
# For a press whose effect has a sign, hold_until holds the key until the sign shows.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool keydown --window "$1" "$2" 2>/dev/null || xdotool keydown "$2"
  sleep 0.5
  xdotool keyup --window "$1" "$2" 2>/dev/null || xdotool keyup "$2"
}

# Holds a key down in a window until the command after the seconds succeeds (polled as by
# wait_for, for those seconds at most), then lets it go; fails when the command never did. The
# game reads Enter and F1 only while a frame runs with the key down, which on a loaded machine
# can take longer than any fixed press; the server repeats no key, so this is still one press.
hold_until() {
  local win=$1 key=$2 seconds=$3 result
  shift 3
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool keydown --window "$win" "$key" 2>/dev/null || xdotool keydown "$key"
  wait_for "$seconds" "$@" >/dev/null 2>&1
  result=$?
  xdotool keyup --window "$win" "$key" 2>/dev/null || xdotool keyup "$key"
  return $result
}

# Waits up to the given seconds for a process to end; its exit code, or 124 if it runs on. A
# process whose main thread has ended (a zombie, "Z" in its stat after the name) has made its
# end: the system may take many seconds more on a busy machine to tear down the rest (the last
# thread of a sanitizer build's game, Mesa's disk cache writer, was seen running on for over ten
# seconds after the program's exit, freeing its vast mappings), and that is waited for without
# a bound. It looks at least once: SECONDS counts whole seconds, so a bound of 1 s ends at its
# next tick, which may come before the first look (sooner still on a busy machine).
wait_exit() {
  local pid=$1 end=$((SECONDS + $2))
  while :; do
    if has_ended "$pid"; then
      wait "$pid"
      return $?
    fi
    [ $SECONDS -lt $end ] || break
    sleep 0.1
  done
  # Past the time: killed outright, since a program that hangs may not answer SIGTERM either.
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 124
}

# Waits for a program whose display the display proxy ends (its log in LOG, see start_proxy):
# it must end within SECONDS of the proxy's end. Reaching that end may take long on a busy
# machine (a sanitizer build's start up to a late step), which counts against no bound here but
# REACH seconds (a program that never reaches it runs on there, or has ended another way, which
# the caller's check of the proxy's log tells). Where a command PAST follows, a program that it
# finds past the proxy's step without having met it (the step will not come in this run) has
# its display ended at once instead (SIGUSR1 to the proxy, which writes "unreached"). Returns
# the program's exit code, or 124 when it was still running at the bound and was killed.
wait_exit_after_end() {
  local pid=$1 log=$2 reach=$3 seconds=$4
  shift 4
  local end=$((SECONDS + reach))
  while [ $SECONDS -lt $end ] && ! grep -q '^ended after' "$log" && ! ended "$pid"; do
    if [ $# -gt 0 ] && "$@" >/dev/null 2>&1; then
      kill -USR1 "$PROXY_PID" 2>/dev/null
      set --
    fi
    sleep 0.1
  done
  wait_exit "$pid" "$seconds"
}

# Whether the process has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

# The state letter of process PID (from /proc/PID/stat, after its name: R, S, T for stopped, Z
# for a zombie ...); nothing once it is gone.
process_state() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1; }

# Whether process PID has made its end: it is gone, or a zombie (its main thread has ended, see
# wait_exit). Its state is read before kill -0 looks: the shell that started it reaps it at any
# moment, and a zombie reaped between the two looks the other way round seemed neither.
has_ended() {
  local state
  state=$(process_state "$1")
  [ -z "$state" ] || [ "$state" = Z ] || ended "$1"
}

# Whether process PID is stopped (SIGSTOP).
stopped() { [ "$(process_state "$1")" = T ]; }

# Whether the main thread of PID waits in poll on two descriptors (the display's and the one its
# signals wake) for more than two seconds, as the program waits for the display's end; the
# frames' waits are shorter.
waits_for_display_end() {
  local call
  read -r -a call <"/proc/$1/syscall" 2>/dev/null || return 1
  [ "${call[0]:-}" = 7 ] && [ "${call[2]:-}" = 0x2 ] && [ $((${call[3]:-0})) -gt 2000 ] &&
    [ $((${call[3]:-0})) -lt $((0x80000000)) ]
}

# Whether PID has ended (a zombie not yet waited for counts) or waits for the display's end.
gone_or_waits_for_display_end() {
  has_ended "$1" || waits_for_display_end "$1"
}

# Requires how a program ended after its display was lost: exit code CODE must be 1, and what
# it wrote to FILE after the first BEFORE lines exactly the one line EXPECTED (WHAT, the signal
# and what it went to, is for the messages). Leaves those lines in $lines. Fails through the
# caller's fail().
ended_with_the_line() {
  local code=$1 file=$2 before=$3 expected=$4 what=$5
  lines=$(tail -n +$((before + 1)) "$file")
  [ "$code" -eq 1 ] || fail "exit code $code (not 1) after $what: $lines"
  [ "$(printf '%s\n' "$lines" | grep -c .)" -eq 1 ] ||
    fail "not one line on stderr after $what: $lines"
  [ "$lines" = "$expected" ] || fail "the line does not name the display: $lines"
}

# Presses Esc in the game's window and requires the program to end with 0 within 60 s. The key
# is held until the program ends (the server repeats no key): on a loaded machine a frame may
# not run during a half-second press, and the exit's leak check takes long.
end_with_escape() {
  local win=$1 pid=$2 code
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool keydown --window "$win" Escape 2>/dev/null || xdotool keydown Escape
  wait_exit "$pid" 60
  code=$?
  xdotool keyup Escape 2>/dev/null
  [ $code -ne 124 ] || { echo "Esc did not end the program"; exit 1; }
  [ $code -eq 0 ] || { echo "exit code $code"; exit 1; }
}

# The part of the screen that stands_still, screen_left and screen_moves compare, "X Y W H":
# empty for the whole screen (an X server of the test's own, where nothing but the program
# draws). A test on a desktop sets it to the game's window (weston_game_area), so that what
# the desktop draws around it (a clock, a pointer) never counts as the game's.
COMPARED_AREA=""

# Whether the screen stands still: saved in FILE, then the same at eight readings half a
# second apart. Four seconds: a loaded machine may hold back a moving game's frames for a
# while, and a still screen is what the tests go on to compare with.
stands_still() {
  local probe=$1 file=$2 i
  "$probe" save "$file" || return 1
  for i in 1 2 3 4 5 6 7 8; do
    sleep 0.5
    "$probe" same "$file" $COMPARED_AREA >/dev/null || return 1
  done
}

# Whether the screen shows the given part of a picture file (FILE:L,T,R,B) where the program's
# picture has it (at X,Y). shooter_wide ("wide") shows its picture 1:1 in its window, found
# wherever that is; shooter_std ("std") scaled over the whole screen (4:3, as the tests' are).
picture_shows() {
  local kind=$1 probe=$2 part=$3 at=$4
  if [ "$kind" = wide ]; then
    "$probe" shows "$part"
  else
    "$probe" find 0 0 $(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}') \
      800 600 "$part@$at"
  fi
}

# The course menu gone and the bomb label of stage 1's HUD shown (the picture folder given).
stage1_shown() {
  ! picture_shows "$1" "$2" "$3/LEVEL.BMP:0,0,640,480" 80,60 &&
    picture_shows "$1" "$2" "$3/MYMY.BMP:170,70,194,80" 490,66
}

# Whether the screen differs from the picture FILE (written by the probe's save), within
# COMPARED_AREA.
screen_left() {
  "$1" same "$2" $COMPARED_AREA >/dev/null
  [ $? -eq 1 ]
}

# Whether the screen changes within the given seconds (1 unless given), within COMPARED_AREA:
# the game plays, where it draws pictures. Read with the caller's screen probe ($probe), saved
# in the caller's folder ($work).
screen_moves() {
  "$probe" save "$work/moves.ppm" && sleep "${1:-1}" && screen_left "$probe" "$work/moves.ppm"
}

# Brings the program just started (the program in $bin, its pid in $pid) to stage 1 and makes
# it stand still: Enter held until the course menu shows, F1 until the menu has gone and the
# bomb label of stage 1's HUD shows, and the stage seen playing; then shooter_wide ("wide")
# paused with S, shooter_std ("std") made inactive by taking the focus away, which pauses it.
# S toggles the pause at each key-down and stage 1 clears it as it begins: S is pressed once,
# after the stage has begun, and never again (a late pause would be undone). The still screen
# is saved in FILE; the game's window id is left in $win. Fails through the caller's fail().
still_in_stage1() {
  local kind=$1 probe=$2 file=$3 image
  image="$(dirname "$bin")/IMAGE"
  wait_for 60 "$probe" drawn || fail "no frame was drawn"
  win=$(find_window "Stellar Vanguard") || fail "no window appeared"
  hold_until "$win" Return 60 picture_shows "$kind" "$probe" "$image/LEVEL.BMP:0,0,640,480" 80,60 ||
    fail "Enter did not bring the course menu"
  hold_until "$win" F1 60 stage1_shown "$kind" "$probe" "$image" || fail "F1 did not bring stage 1"
  "$probe" save "$file" || fail "the screen could not be read"
  wait_for 30 screen_left "$probe" "$file" || fail "stage 1 does not play"
  if [ "$kind" = wide ]; then
    hold_until "$win" s 60 stands_still "$probe" "$file" || fail "the game does not stand still after S"
  else
    "$probe" unfocus || fail "the focus could not be taken away"
    wait_for 60 stands_still "$probe" "$file" || fail "the game does not stand still"
  fi
}

# A folder holding a copy of the program with all its files (all), with all but one picture
# (one-missing: HAHEN.BMP, whose loss opens the error box at the start), or with only the given
# picture (only:NAME).
game_folder() {
  local bin="$1" folder="$2" dir
  dir=$(dirname "$bin")
  mkdir -p "$folder"
  case "$3" in
    all | one-missing)
      cp -r "$dir/IMAGE" "$dir/SOUND" "$dir/MIDI" "$folder/"
      cp "$dir"/*.MID "$folder/" 2>/dev/null
      [ "$3" = all ] || rm "$folder/IMAGE/HAHEN.BMP" ;;
    only:*)
      mkdir -p "$folder/IMAGE"
      cp "$dir/IMAGE/${3#only:}" "$folder/IMAGE/" ;;
  esac
  cp "$bin" "$folder/"
}

# The shared-memory segments made by the given process that are still in the system and not
# marked for removal: their ids (ipcs's -p lists each one's creator). A marked one goes by itself
# once its last user lets go of it: the X server may still hold it for a moment after the
# program's connection closed, since the server handles that close in its own time.
segments_of() {
  local marked
  marked=" $(ipcs -m | awk '$2 ~ /^[0-9]+$/ && $NF == "dest" {printf "%s ", $2}')"
  ipcs -m -p | awk -v pid="$1" -v marked="$marked" \
    '$1 ~ /^[0-9]+$/ && $3 == pid && index(marked, " " $1 " ") == 0 {print $1}'
}

# What is wrong with how a program ended once its display went away during its start (nothing
# when all is well): it must end (exit code CODE; 124 when wait_exit gave up after SECONDS) with
# an exit code of its own (not 0, and not 128+n: no signal such as SIGPIPE ended it), never with
# Xlib's "XIO: fatal IO error" or "X connection to ... broken" lines (Xlib's own handler still in
# place), with at most one line on stderr (FILE), its own (it begins with the program's NAME),
# and with no shared-memory segment it made left in the system (LEFT, their ids).
start_end_fault() {
  local code=$1 file=$2 name=$3 left=$4 seconds=$5 lines
  lines=$(grep -c . "$file")
  if [ "$code" -eq 124 ]; then
    echo "still running $seconds s after its display ended"
  elif [ "$code" -eq 0 ]; then
    echo "exit code 0"
  elif [ "$code" -gt 125 ]; then
    echo "exit code $code (a signal's)"
  elif grep -qE "XIO|X connection to" "$file"; then
    echo "Xlib's own lines"
  elif [ "$lines" -gt 1 ]; then
    echo "$lines lines"
  elif [ "$lines" -eq 1 ] && ! grep -q "^$name: " "$file"; then
    echo "a line not of the program's own"
  elif [ -n "$left" ]; then
    echo "shared-memory segment left: $left"
  fi
}

# Starts the display proxy (the program PROXY, see display_proxy.cpp) of the given KIND (x or
# wayland) in front of the display TARGET (an X display's number, or a Wayland socket's name in
# XDG_RUNTIME_DIR), ending it after LIMIT messages ("count": never), its lines in the file LOG;
# PROGRAM, where given, is the program under test, whose connections the proxy tells apart.
# It listens on an X display number picked at random far above those servers pick for themselves
# (the lowest free one), so that no server another test starts takes it once the proxy has
# ended (the program would then run on there), or on a Wayland socket of a name of its own.
# Leaves PROXY_PID and PROXY_NAME (":M" for DISPLAY, or the name for WAYLAND_DISPLAY); fails
# through the caller's fail() when it does not start.
PROXY_PID=""
start_proxy() {
  local proxy=$1 kind=$2 target=$3 limit=$4 log=$5 program=${6:-} try
  for try in $(seq 20); do
    if [ "$kind" = x ]; then
      PROXY_NAME=$((20000 + (RANDOM * 32768 + RANDOM) % 30000))
      [ -e "/tmp/.X$PROXY_NAME-lock" ] || [ -e "/tmp/.X11-unix/X$PROXY_NAME" ] && continue
    else
      PROXY_NAME="proxy-$$-$try"
    fi
    # The log of the proxy before (its "listening") must not be read for this one's.
    rm -f "$log"
    "$proxy" "$kind" "$PROXY_NAME" "$target" "$limit" ${program:+"$program"} >"$log" 2>&1 &
    PROXY_PID=$!
    wait_for 30 sh -c "grep -qx listening '$log' || ! kill -0 $PROXY_PID" 2>/dev/null
    if grep -qx listening "$log"; then
      [ "$kind" = x ] && PROXY_NAME=":$PROXY_NAME"
      return 0
    fi
    kill -KILL "$PROXY_PID" 2>/dev/null
    wait "$PROXY_PID" 2>/dev/null
    PROXY_PID=""
  done
  fail "the display proxy did not start: $(cat "$log")"
}

# Stops the proxy (it writes its totals as it ends) and waits for it.
stop_proxy() {
  [ -n "$PROXY_PID" ] && kill -TERM "$PROXY_PID" 2>/dev/null && wait "$PROXY_PID" 2>/dev/null
  PROXY_PID=""
}

# Ends a counting run: the program (its pid in $pid) by SIGTERM, which must end it with 0 within
# 60 s (its stderr in FILE, for the message), then the proxy. Fails through the caller's fail().
end_counting_run() {
  local code
  kill -TERM "$pid"
  wait_exit "$pid" 60
  code=$?
  pid=""
  [ $code -eq 0 ] || fail "the counting run ended with $code: $(cat "$1")"
  stop_proxy
}

# Writes how one end of a table went (LABEL, what was wrong or nothing, the exit code, the
# program's stderr in FILE), and counts it in the caller's $failures when something was wrong.
report_end() {
  local label=$1 fault=$2 code=$3 said
  said=$(tr '\n' '|' <"$4")
  if [ -n "$fault" ]; then
    failures=$((failures + 1))
    echo "$label: FAILED: $fault; exit $code; stderr: $said"
  else
    echo "$label: exit $code; stderr: $said"
  fi
}

# The game under window managers. These steps use the caller's $bin (the program), $probe (the
# screen probe), $work (its folder), $pids (the processes it kills at its end) and fail().

# What such a test starts with, after prepare_real_display: its folder ($work), no process of
# its own yet ($pids), and an X server of 1024 x 768. At the script's exit its processes are
# killed, the session buses ended, the server stopped and the folders removed. CI is unset: the
# game's boxes must show.
prepare_manager_test() {
  unset CI
  work=$(mktemp -d)
  pids=""
  trap 'for p in $pids; do kill -KILL $p 2>/dev/null; done; stop_sessions; stop_xvfb
    rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
  start_xvfb 1024x768
}

# Skips the test where the window manager given, or the session bus it runs on, is missing.
need_manager() {
  need_tools "$1"
  case "$1" in mutter | xfwm4) need_tools dbus-run-session ;; esac
}

# Starts the game (stderr in $work/game.err) and waits for its window and its first frame;
# leaves its pid in $pid and its window's id in $win.
start_game() {
  "$bin" 2>"$work/game.err" & pid=$!
  pids="$pids $pid"
  win=$(find_window "Stellar Vanguard" 60) || fail "no window appeared: $(cat "$work/game.err")"
  wait_for 60 "$probe" drawn || fail "no frame was drawn: $(cat "$work/game.err")"
}

# Whether a window manager that keeps the desktop conventions names its own window on the root,
# as it does once it has started.
manager_named_itself() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q '# 0x'; }

# Presses fluxbox's Exit key (Control+Alt+Delete in the keys it writes at its first run). Fluxbox
# takes it through a grab on the root, which a key typed with the keys at None never reaches.
# After the game's end they were on no window in 3 of 24 runs of the fluxbox case (3 of 15 runs
# lost the key before): then they are put on the root first.
press_fluxbox_exit() {
  local root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  xdotool getwindowfocus >/dev/null 2>&1 || xdotool windowfocus "$root"
  xdotool key ctrl+alt+Delete
}

# Ends the window manager ($wm, named in the argument) in order: SIGTERM, or for fluxbox its own
# Exit key, as its user ends it.
# Fluxbox's SIGTERM handler calls Xlib: a signal that comes while its main code is inside Xlib
# (a query of the window tree as it starts, a timer's redraw) locks it up for ever on Xlib's own
# lock. At load 36 that was 8 of 60 SIGTERMs sent as it named itself, 1 of 60 sent while it
# waited in its loop. One still there a minute later is said in one line, with what it waits
# in, and killed: the test then fails there, not at ctest's limit with nothing said.
end_wm_in_order() {
  local end=$((SECONDS + 60)) how by=SIGTERM pressed=$SECONDS
  if [ "$(cat /proc/$wm/comm 2>/dev/null)" = fluxbox ]; then
    by="its Exit key"
    press_fluxbox_exit
  else
    kill -TERM $wm
  fi
  while ! has_ended $wm; do
    if [ $SECONDS -ge $end ]; then
      how="state $(process_state $wm), waiting in $(cat /proc/$wm/wchan 2>/dev/null), the keys"
      how="$how on $(xdotool getwindowfocus 2>&1 | head -1)"
      kill -KILL $wm 2>/dev/null
      wait $wm 2>/dev/null
      fail "$1 did not end within 60 s of $by ($how)"
    fi
    # A fluxbox still starting may not have its keys yet: the key again every 5 s.
    if [ "$by" != SIGTERM ] && [ $SECONDS -ge $((pressed + 5)) ]; then
      press_fluxbox_exit
      pressed=$SECONDS
    fi
    sleep 0.1
  done
  wait $wm 2>/dev/null
}

# Starts fluxbox in the test's home (see fluxbox_home); leaves its pid in $wm.
start_fluxbox() {
  HOME="$work/home" PATH="$work/bin:$PATH" fluxbox >"$work/wm" 2>&1 & wm=$!
  pids="$pids $wm"
}

# Starts the window manager given (fluxbox as start_fluxbox does, another in an empty home of
# the test's, with the settings it has where the user made none); leaves its pid in $wm.
# Metacity and mutter are started as a desktop's session starts them, without its session
# manager. Mutter and xfwm4, which need a session bus (xfwm4 reads its settings over it), run on
# a bus of their own (dbus-run-session), whose pid goes to $sessions for stop_sessions. I3 starts
# its first-run window (i3-config-wizard, which offers to write the user's settings); a new user
# says no with Esc, and i3 keeps the settings it read from /etc/i3/config. Returns once the
# manager has named its own window on the root (its wizard answered).
sessions=""
start_manager() {
  local session
  if [ "$1" = fluxbox ]; then
    start_fluxbox
    return
  fi
  mkdir -p "$work/empty"
  case "$1" in
    metacity) HOME="$work/empty" metacity --replace --sm-disable >"$work/wm" 2>&1 & wm=$! ;;
    mutter | xfwm4)
      if [ "$1" = mutter ]; then
        HOME="$work/empty" dbus-run-session -- mutter --x11 --replace --sm-disable \
          >"$work/wm" 2>&1 &
      else
        HOME="$work/empty" dbus-run-session -- xfwm4 >"$work/wm" 2>&1 &
      fi
      session=$!
      sessions="$sessions $session"
      wait_for 60 pgrep -P $session -x "$1" >/dev/null ||
        fail "$1 did not start: $(cat "$work/wm")"
      wm=$(pgrep -P $session -x "$1") ;;
    *) HOME="$work/empty" "$1" >"$work/wm" 2>&1 & wm=$! ;;
  esac
  pids="$pids $wm"
  [ "$1" = twm ] && return
  wait_for 60 manager_named_itself || fail "$1 did not start: $(cat "$work/wm")"
  [ "$1" = i3 ] && answer_i3_wizard
  return 0
}

# Says no to i3's first-run window, as a new user who keeps the defaults: Esc (which the wizard
# takes through its grab of the keyboard) until the window is gone.
answer_i3_wizard() {
  local wizard
  wizard=$(find_window "i3: first configuration" 60) || fail "i3 showed no first-run window"
  wizard_gone() { [ -z "$(window_named "i3: first configuration")" ]; }
  pressed_esc() { xdotool key Escape; wait_for 2 wizard_gone; }
  wait_for 60 pressed_esc || fail "i3's first-run window did not go on Esc"
}

# Ends the session buses that start_manager started, with what runs on them: SIGKILL to each
# one's children (the bus and the manager, where it still runs), then the session ends by itself.
# A session killed itself would leave its bus running, with the services the bus started.
stop_sessions() {
  local session
  for session in $sessions; do
    pkill -KILL -P "$session" 2>/dev/null
    wait "$session" 2>/dev/null
  done
  sessions=""
}

# Where the keys are, as the server says: a window's id, PointerRoot or None.
focus_now() { xdpyinfo 2>/dev/null | awk '/^focus:/ {sub(/,$/, "", $3); print $2 == "window" ? $3 : $2}'; }

# Whether the game's window ($win) has the keys.
game_has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((win))" ]; }

# The game's window has the keys and, with "named", is the one the window manager names
# active; shooter_std plays. Then Esc, sent to whichever window has the keys, ends the game
# with 0.
keys_reach_the_game() {
  local win=$1 pid=$2 named=$3 code
  wait_for 60 sh -c "[ \"\$(xdotool getwindowfocus)\" = $((win)) ]" ||
    fail "the game's window never got the keys: the focus is on $(xdotool getwindowfocus)"
  if [ "$named" = named ]; then
    wait_for 30 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q '# $win\$'" ||
      fail "the game's window is not named active: $(xprop -root _NET_ACTIVE_WINDOW)"
  fi
  if [ "$(basename "$bin")" = shooter_std ]; then
    wait_for 60 screen_moves || fail "shooter_std does not play"
  fi
  xdotool keydown Escape
  wait_exit "$pid" 60
  code=$?
  xdotool keyup Escape
  [ $code -ne 124 ] || fail "Esc did not end the game"
  [ $code -eq 0 ] || fail "the game ended with $code: $(cat "$work/game.err")"
  [ -s "$work/game.err" ] && fail "the program wrote: $(cat "$work/game.err")"
}

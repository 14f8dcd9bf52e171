# A Wayland desktop for the real-display tests, sourced after xvfb_lib.sh: weston (its desktop
# shell) with its X11 back end, drawn by the processor, in a window on the virtual X display
# in DISPLAY, so that its screen can be read back from the X server and keys sent to it there.

# Starts weston with an output of the given size (WxH) at the top-left corner of the X screen,
# with a runtime folder of its own (mode 0700, as a login session's), with XWayland when the
# second argument is "xwayland", and waits until its socket is there and its desktop shell
# has drawn (read with the screen probe in $probe, on a screen black until then). Exports
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY for it; leaves its X window's id in WESTON_WINDOW, the
# environment a Wayland program without X needs in WESTON_ENV (for env), and
# with XWayland the X display XWayland serves in XWAYLAND_DISPLAY (":N"; weston starts the
# server on the first client that connects). stop_weston stops it and removes the folder. Keys
# typed into its X window reach the Wayland window weston has made active. WESTON_PRELOAD, when
# set, names a library put before weston (LD_PRELOAD) for its own process. Its debug stream is
# on, for weston_game_area. Skips the test when weston (or Xwayland) is not installed; fails
# when it does not start within 60 seconds.
WESTON_PID=""
WESTON_RUNTIME=""
start_weston() {
  local size=$1 with=${2:-} extra=()
  need_tools weston weston-debug
  [ "$with" = xwayland ] && { need_tools Xwayland; extra=(--xwayland); }
  WESTON_RUNTIME=$(mktemp -d)
  chmod 0700 "$WESTON_RUNTIME"
  export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=wayland-test
  # No key repeat: a test may hold a key down as long as a loaded machine needs for a frame to
  # see it, without a second press. A desktop that changes nothing by itself: no panel (its
  # clock changes every minute, and a comparison of the screen may take longer than that on a
  # busy machine), a background of one colour (not black: see the shell's check below), and
  # no animations or screen lock.
  printf '%s\n' '[keyboard]' 'repeat-rate=0' '[shell]' 'panel-position=none' \
    'clock-format=none' 'background-color=0xff002244' 'locking=false' 'animation=none' \
    'close-animation=none' 'startup-animation=none' 'focus-animation=none' \
    >"$WESTON_RUNTIME/weston.ini"
  ${WESTON_PRELOAD:+env LD_PRELOAD="$WESTON_PRELOAD"} weston --config="$WESTON_RUNTIME/weston.ini" \
    --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width="${size%x*}" --height="${size#*x}" --idle-time=0 --debug "${extra[@]}" \
    >"$WESTON_RUNTIME/log" 2>&1 &
  WESTON_PID=$!
  WESTON_WINDOW=$(find_window "Weston Compositor - screen0" 60) ||
    { echo "weston did not start: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
  wait_for 60 sh -c "[ -S '$WESTON_RUNTIME/$WAYLAND_DISPLAY' ] && grep -q \
    'launching.*desktop-shell' '$WESTON_RUNTIME/log'" ||
    { echo "weston's desktop did not start: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
  XWAYLAND_DISPLAY=""
  if [ "$with" = xwayland ]; then
    # weston writes "xserver listening on display :N" once it has XWayland's socket.
    wait_for 60 grep -q 'xserver listening on display' "$WESTON_RUNTIME/log" ||
      { echo "weston started no XWayland: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
    XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
      "$WESTON_RUNTIME/log" | head -1)
  fi
  # The desktop shell's client draws the background: once the output is no longer all black,
  # the shell is up.
  wait_for 60 "$probe" drawn ||
    { echo "weston's desktop shell drew nothing: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
  WESTON_ENV=(-u DISPLAY "XDG_RUNTIME_DIR=$WESTON_RUNTIME" "WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
}

# Starts weston on its headless back end, drawn by the processor: one output and no seat (no
# keyboard, no pointer), no X server needed. Otherwise as start_weston (its runtime folder,
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY exported, WESTON_ENV, stop_weston); it has started once it
# answers a client and lists its output. Skips the test when weston is not installed.
start_headless_weston() {
  need_tools weston weston-info
  WESTON_RUNTIME=$(mktemp -d)
  chmod 0700 "$WESTON_RUNTIME"
  export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=wayland-test
  : >"$WESTON_RUNTIME/weston.ini"
  weston --config="$WESTON_RUNTIME/weston.ini" --backend=headless-backend.so --use-pixman \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$WESTON_RUNTIME/log" 2>&1 &
  WESTON_PID=$!
  wait_for 60 sh -c "weston-info 2>/dev/null | grep -q \"interface: 'wl_output'\"" ||
    { echo "weston did not start: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
  WESTON_ENV=(-u DISPLAY "XDG_RUNTIME_DIR=$WESTON_RUNTIME" "WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
}

stop_weston() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  [ -n "$WESTON_RUNTIME" ] && rm -rf "$WESTON_RUNTIME"
  WESTON_PID=""
  WESTON_RUNTIME=""
  COMPARED_AREA=""
}

# Where weston shows the game's window ("X Y W H" of its output, which is at the X screen's
# corner), in weston's own words: its scene graph, read from its debug stream, names each
# window by its title (the game's on Wayland, or through XWayland; another title where one is
# given). Fails when no such window is shown.
weston_window_of_game() {
  env -u DISPLAY XDG_RUNTIME_DIR="$WESTON_RUNTIME" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
    weston-debug scene-graph 2>/dev/null | awk -v title="window '${1:-Stellar Vanguard}'" '
      /^\t*View / { game = index($0, title) > 0; next }
      game && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5 - $2, $6 - $3; found = 1; exit }
      END { exit !found }'
}

# Limits the screen's comparisons (COMPARED_AREA, see xvfb_lib.sh) to the game's window once
# weston shows it (60 s at most): the desktop around it (the pointer weston draws, what another
# client shows) never counts as the game moving. Fails when weston shows no such window.
weston_game_area() {
  wait_for 60 weston_window_of_game >/dev/null || return 1
  COMPARED_AREA=$(weston_window_of_game) || return 1
}

# Types a key into weston's X window, which hands it to the Wayland window weston has made
# active. Held half a second (weston repeats no key here), so that a frame sees it down however
# slowly the frames come.
weston_key() {
  xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null
  xdotool keydown "$1"
  sleep 0.5
  xdotool keyup "$1"
}

# Holds a key in weston's X window (as weston_key) until the command after the seconds
# succeeds, polled as by wait_for, then lets it go; fails when it never did (see hold_until).
weston_hold_until() {
  local key=$1 seconds=$2 result
  shift 2
  xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null
  xdotool keydown "$key"
  wait_for "$seconds" "$@" >/dev/null 2>&1
  result=$?
  xdotool keyup "$key"
  return $result
}

# Types Enter for the game until the command after the seconds succeeds (the course menu is
# shown, as the caller reads it), four times at most. Weston makes a new window active a moment
# after it is shown, and on a loaded machine sometimes not at all: from the second time on the
# game is clicked first, at (X, Y) of the screen, as a player would; the game does nothing with
# a click there. Fails when the command never succeeded.
weston_enter_until() {
  local x=$1 y=$2 seconds=$3 try
  shift 3
  for try in 1 2 3 4; do
    [ $try -eq 1 ] || xdotool mousemove "$x" "$y" click 1
    weston_key Return
    wait_for "$seconds" "$@" && return 0
  done
  return 1
}

# Waits until shooter_wide, just started on weston from the folder given, shows its opening
# demo (up to the seconds given), and then has the keyboard: Enter reached it and showed the
# course menu. Reads the screen with the caller's probe ($probe); fails through the caller's
# fail(), the demo's failure with the last lines of the file given (the program's stderr).
weston_wide_with_keyboard() {
  local folder=$1 seconds=$2 said=$3
  wait_for "$seconds" "$probe" shows "$folder/IMAGE/BOSS1t3.BMP:0,0,400,300" ||
    fail "the first copy's picture was not shown: $(tail -5 "$said")"
  weston_enter_until 512 384 10 "$probe" shows "$folder/IMAGE/LEVEL.BMP:0,0,640,480" ||
    fail "the first copy did not get the keyboard: Enter showed no menu"
}

# Presses Esc for the game on weston, held until the program PID ends (as end_with_escape, for
# the same reasons), and returns its exit code: 124 when it was still running after 60 s.
weston_end_with_escape() {
  local pid=$1 code
  xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null
  xdotool keydown Escape
  wait_exit "$pid" 60
  code=$?
  xdotool keyup Escape
  return $code
}

# weston's key that makes the active window full screen, or ends its full screen
# (Super+Shift+F), pressed until the command after it succeeds (the caller's sign that the game
# took it), polled for 20 s after each press, three presses at most: one press was seen lost in
# a few runs. The game is clicked first (at X, Y of the output, in its window), as a player would:
# weston does not always make a new window active on a loaded machine. Fails when the command
# never succeeded.
weston_full_screen_key() {
  local x=$1 y=$2 try
  shift 2
  for try in 1 2 3; do
    xdotool mousemove "$x" "$y" click 1
    xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null
    xdotool keydown super keydown shift keydown f
    sleep 0.5
    xdotool keyup f keyup shift keyup super
    wait_for 20 "$@" && return 0
  done
  return 1
}

# As weston_end_with_escape, with the game clicked (at X, Y of the output) before Esc is held, up
# to four times, 15 s each, until the program PID ends: on a fresh weston the keys were seen to
# reach no window after one click in about one run of three. Returns its exit code, 124 when it
# still ran after the last try (it is killed then).
weston_click_and_escape() {
  local x=$1 y=$2 pid=$3 try
  for try in 1 2 3 4; do
    xdotool mousemove "$x" "$y" click 1
    xdotool windowfocus --sync "$WESTON_WINDOW" 2>/dev/null
    xdotool keydown Escape
    wait_for 15 has_ended "$pid"
    xdotool keyup Escape
    has_ended "$pid" && break
  done
  wait_exit "$pid" 1
}

# A sway desktop for the real-display tests, sourced after xvfb_lib.sh: sway on its headless
# back end (no X server, no input devices, drawn by the processor), with its own first-run
# settings (the system's configuration file, its bar and background), one output set to the
# size given, as a user sets a monitor's mode.
#
# sway refuses to run as root: a root caller runs it as nobody (setpriv). Its clients (the game,
# foot, wtype, swaymsg) run as the caller: they reach its sockets through the runtime folder.

SWAY_PID=""
SWAY_RUNTIME=""
SWAY_CLIENTS=()
SWAY_COPY=""

# What every sway test starts with: prepare_real_display, the tools given and wtype (a virtual
# keyboard of its own gives sway's seat a keyboard), a folder of its own in $work, and no leak
# check (Mesa's drivers, which draw here, are unloaded before it runs: see weston_game.sh). On
# exit the processes noted in SWAY_CLIENTS are killed, sway is stopped and the folders removed
# (with the copy of the program that sway_user_program made).
prepare_sway_test() {
  prepare_real_display
  need_tools wtype "$@"
  work=$(mktemp -d)
  trap 'kill "${SWAY_CLIENTS[@]}" 2>/dev/null; stop_sway
    rm -rf "$SHOOTER_LOCK_DIR" "$work" ${SWAY_COPY:+"$SWAY_COPY"}' EXIT
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
}

# Runs a command in place of the shell, as the user sway runs as.
exec_as_sway_user() {
  if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    exec "$@"
  fi
}

# The program BIN as sway's user may run it, in SWAY_PROGRAM: BIN itself where that user is the
# caller. Root's clone may lie where nobody cannot go (root's home, any folder of mode 0700), so
# for root it is a copy with the files it reads beside it (game_folder), in a folder of its own
# that anyone may enter. Fails in one line where even that copy is out of the user's reach.
# With one-missing (game_folder's) the copy is made for every user, one picture left out.
sway_user_program() {
  SWAY_PROGRAM=$1
  [ "$(id -u)" -eq 0 ] || [ "${2:-all}" != all ] || return 0
  SWAY_COPY=$(mktemp -d)
  chmod 0755 "$SWAY_COPY"
  game_folder "$1" "$SWAY_COPY" "${2:-all}"
  SWAY_PROGRAM="$SWAY_COPY/$(basename "$1")"
  (exec_as_sway_user test -x "$SWAY_PROGRAM") || {
    echo "sway's user cannot run the program's copy $SWAY_PROGRAM (its folders are out of reach)"
    exit 1
  }
}

# swaymsg for the sway started here.
sway_msg() { SWAYSOCK="$SWAYSOCK" swaymsg "$@"; }

# Starts sway with one output of the given size (WxH), in a runtime folder of its own (mode 0700,
# owned by the user it runs as), and waits until it answers on its IPC socket with that output
# at that size. Exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY and SWAYSOCK; leaves the environment a
# Wayland program without X needs in SWAY_ENV (for env). stop_sway stops it and removes the
# folder. Skips the test when sway is not installed; fails when it does not start within 60 s.
start_sway() {
  local size=$1 socket
  need_tools sway swaymsg setpriv
  SWAY_RUNTIME=$(mktemp -d)
  chmod 0700 "$SWAY_RUNTIME"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$SWAY_RUNTIME"
  # Started with exec, the process given in SWAY_PID is sway itself (setpriv and env exec it).
  (exec_as_sway_user env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK HOME=/nonexistent \
    XDG_RUNTIME_DIR="$SWAY_RUNTIME" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    sway -d >"$SWAY_RUNTIME.log" 2>&1) &
  SWAY_PID=$!
  sway_ready() {
    socket=$(ls "$SWAY_RUNTIME" 2>/dev/null | grep -m1 '^sway-ipc\..*\.sock$') &&
      [ -n "$socket" ] && ls "$SWAY_RUNTIME" | grep -q '^wayland-[0-9]*$' &&
      SWAYSOCK="$SWAY_RUNTIME/$socket" swaymsg -t get_outputs >/dev/null
  }
  wait_for 60 sway_ready || { echo "sway did not start: $(tail -5 "$SWAY_RUNTIME.log")"; exit 1; }
  export XDG_RUNTIME_DIR=$SWAY_RUNTIME SWAYSOCK="$SWAY_RUNTIME/$socket"
  export WAYLAND_DISPLAY=$(ls "$SWAY_RUNTIME" | grep -m1 '^wayland-[0-9]*$')
  sway_msg output '*' mode "$size" >/dev/null
  wait_for 30 sway_output_is "$size" ||
    { echo "sway's output is $(sway_output_size), not $size"; exit 1; }
  SWAY_ENV=(-u DISPLAY "XDG_RUNTIME_DIR=$SWAY_RUNTIME" "WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
}

# The X display of sway's XWayland, which sway starts at its first X client, in SWAY_X_DISPLAY:
# sway's own children have it in DISPLAY. XWayland admits clients of sway's user alone, so the X
# clients of a test run as that user (exec_as_sway_user), with a lock folder it owns and a
# program it can reach (sway_user_program).
sway_xwayland() {
  local said=$SWAY_RUNTIME/display
  sway_msg exec "'echo \$DISPLAY > $said'" >/dev/null || { echo "swaymsg could not start a program"; exit 1; }
  wait_for 30 test -s "$said" || { echo "sway gave its programs no X display"; exit 1; }
  SWAY_X_DISPLAY=$(cat "$said")
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$SHOOTER_LOCK_DIR"
}

# Starts the program in SWAY_PROGRAM on the sway started here, its stderr in the file given:
# without X (native), or through sway's XWayland (xwayland) as sway's user. Leaves its pid in
# $pid, and notes it in SWAY_CLIENTS.
sway_start_program() {
  local how=$1 said=$2
  if [ "$how" = xwayland ]; then
    sway_xwayland
    (exec_as_sway_user env -u WAYLAND_DISPLAY DISPLAY="$SWAY_X_DISPLAY" "$SWAY_PROGRAM") \
      2>"$said" &
  else
    env "${SWAY_ENV[@]}" "$SWAY_PROGRAM" 2>"$said" &
  fi
  pid=$!
  SWAY_CLIENTS+=($pid)
}

# Holds Esc on a virtual keyboard of its own until the program PID ends, 60 s at most (the game
# sees a key only while a frame runs with it down). Returns its exit code, 124 when it still ran.
sway_end_with_escape() {
  local typing code
  wtype -P Escape -s 3000000 &
  typing=$!
  wait_exit "$1" 60
  code=$?
  kill "$typing" 2>/dev/null
  return $code
}

# The size of sway's first output (WxH).
sway_output_size() {
  sway_msg -t get_outputs | python3 -c 'import json, sys
o = json.load(sys.stdin)[0]["rect"]; print("%dx%d" % (o["width"], o["height"]))'
}
sway_output_is() { [ "$(sway_output_size)" = "$1" ]; }

stop_sway() {
  [ -n "$SWAY_PID" ] && kill "$SWAY_PID" 2>/dev/null && wait "$SWAY_PID" 2>/dev/null
  [ -n "$SWAY_RUNTIME" ] && rm -rf "$SWAY_RUNTIME" "$SWAY_RUNTIME.log"
  SWAY_PID=""
  SWAY_RUNTIME=""
}

# What sway's tree says of the first window with the given app_id (a Wayland window's) or class
# (an X window's): "FOCUSED VISIBLE FULLSCREEN_MODE FLOATING WxH+X+Y" (FLOATING: 1 when it
# floats); fails when there is none.
sway_window() {
  sway_msg -t get_tree | python3 -c 'import json, sys
want = sys.argv[1]
def walk(n, floating):
    if want in (n.get("app_id"), (n.get("window_properties") or {}).get("class")):
        r = n["rect"]
        print(int(n["focused"]), int(bool(n.get("visible"))), n.get("fullscreen_mode", 0),
              int(floating), "%dx%d+%d+%d" % (r["width"], r["height"], r["x"], r["y"]))
        sys.exit(0)
    for c in n.get("nodes", []): walk(c, floating)
    for c in n.get("floating_nodes", []): walk(c, True)
walk(json.load(sys.stdin), False)
sys.exit(1)' "$1"
}
